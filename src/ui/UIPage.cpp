#include "ui/UIPage.h"

#include "engine/canvas/DrawingLayer.h"
#include "engine/scene/FieldList.h"
#include "ui/UIGui.h"

void UIPage::ListFields(FieldList& fields)
{
    fields.AddAction("Show", *this, &UIPage::Show);
    fields.AddAction("Hide", *this, &UIPage::Hide);
}

void UIPage::Show()
{
    if (IsShown())
        return;
    UIGui::Instance()->BringToFront();
    GetNode().GetOrAdd<DrawingLayer>();
    GetNode().SetActive(true);
}

void UIPage::Hide()
{
    GetNode().SetActive(false);
}

void UIPage::OnEnable()
{
    OnBeforeShow();
    Shown.Raise();
}

void UIPage::OnDisable()
{
    OnHidden();
    Hidden.Raise();
}

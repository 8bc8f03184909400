/*
 * Shows a long list with just enough rows to fill the viewport, giving rows that scroll out to the
 * items that come in. MeasureContent sizes the content from known and guessed lengths, and
 * OnContentPlaced then walks to the first row in view and shows rows until the viewport is full.
 * Lengths in _lengths are indexed by item, and 0 means not yet known. A holder with an ItemIndex
 * below 0 is spare.
 */
#include "engine/canvas/RecyclingList.h"

#include "engine/base/Lists.h"
#include "engine/canvas/ContentSizeFitter.h"
#include "engine/scene/FieldList.h"
#include "engine/scene/Template.h"

namespace {

// The top left: where the content hangs in the viewport, and the rows in the content.
const Vec2 Corner(0, 1);

void HangFromCorner(Node& node)
{
    node.SetAnchor(Corner);
    node.SetPivot(Corner);
}

} // namespace

void RecyclingList::ListFields(FieldList& fields)
{
    ScrollView::ListFields(fields);
    fields.Add("_rowTemplate", _rowTemplate);
    fields.Add("_spacing", _spacing);
    fields.Add("_padding", _padding);
}

int RecyclingList::LastVisibleIndex() const
{
    // Spare holders have the index -1 too, so the result is -1 when no row is shown.
    int last = -1;
    for (const auto& holder : _holders)
        last = std::max(last, holder->ItemIndex);
    return last;
}

void RecyclingList::Configure(Node& content, Node& viewport, Ref<Template> rowTemplate, float spacing, float padding)
{
    if (content.Parent() != &viewport)
        content.SetParent(viewport);
    SetContent(content);
    _rowTemplate = rowTemplate;
    _spacing = spacing;
    _padding = padding;
}

void RecyclingList::ReplaceItems(int index, int removed, int inserted, bool freezeEndEdge)
{
    const float lengthBefore = TotalLength();
    // Must be worked out before _lengths changes. With a padding of 10, a spacing of 5 and rows of
    // 100, row 0 ends at 115 - 5 = 110, so at an offset of 120 replacing it happens out of view.
    const bool isBeforeView = Offset() > 0 && StartOf(index + removed) - _spacing <= Offset();
    // The old lengths are the best guess for the rows that take their places.
    const auto kept = _lengths.begin() + index + std::min(removed, inserted);
    // Replacing 3 rows at index 2 by 5 inserts two unknown lengths at 5; replacing them by 1
    // erases those at 3 and 4.
    if (inserted > removed)
        _lengths.insert(kept, inserted - removed, 0.f);
    else
        _lengths.erase(kept, kept + (removed - inserted));

    // Rows from the index on may now stand for other items, so they are let go and bound afresh
    // when next shown.
    HideRowsOutside(0, index);
    if (freezeEndEdge || isBeforeView)
        Shift(TotalLength() - lengthBefore);
    KeepWithinEnds();
}

void RecyclingList::MeasureContent()
{
    const Vec2 viewport = Viewport().Size();
    // Lengths measured at another viewport size may no longer hold, so they are forgotten and the
    // rows are bound again.
    if (std::exchange(_viewportSize, viewport) != viewport) {
        OnViewportResized();
        HideRowsOutside(0, 0);
        std::fill(_lengths.begin(), _lengths.end(), 0.f);
        _typicalLength = 0;
        HangFromCorner(Content());
        Content().SetPosition(Vec2(0));
    }
    Content().SetSize(OnAxis(_axis, TotalLength(), Across(_axis, viewport)));
}

void RecyclingList::OnContentPlaced()
{
    int index = 0;
    float start = _padding;
    // Skips rows that end at or before the offset. With no padding, a spacing of 10 and rows of
    // 100, an offset of 215 skips rows 0 and 1, and row 2 starts at 220.
    for (; index < ItemCount() && start + LengthOf(index) <= Offset(); ++index)
        start += LengthOf(index) + _spacing;

    const int first = index;
    // Frees the holders of rows above the view before the loop, which can then reuse them instead
    // of instantiating more. The end is not known until the rows have been measured, hence the
    // second call below.
    HideRowsOutside(first, ItemCount());
    for (; index < ItemCount() && start < Offset() + Along(_axis, _viewportSize); ++index) {
        Node& row = *ShowRow(index).Root;
        // Positions run down from the top left while y points up, hence the flip.
        row.SetPosition(OnAxis(_axis, start, _padding) * Vec2(1, -1));
        // Read again after ShowRow, which may have replaced a guess by the measured length.
        start += LengthOf(index) + _spacing;
    }
    HideRowsOutside(first, index);
}

RecyclingList::Holder& RecyclingList::ShowRow(int index)
{
    // A row already on show is not bound again; ReplaceItems hides the rows whose items change.
    if (const auto* shown = FindIf(_holders, [=](const auto& holder) { return holder->ItemIndex == index; }))
        return **shown;
    Holder& holder = TakeSpareHolder();
    holder.ItemIndex = index;
    holder.Root->SetSize(OnAxis(_axis, LengthOf(index), Across(_axis, _viewportSize) - 2 * _padding));
    holder.Root->SetActive(true);
    SizeRow(holder, BindRow(holder));
    return holder;
}

RecyclingList::Holder& RecyclingList::TakeSpareHolder()
{
    if (const auto* spare = FindIf(_holders, [](const auto& holder) { return holder->ItemIndex < 0; }))
        return **spare;
    std::unique_ptr<Holder> holder = CreateHolder();
    holder->Root = _rowTemplate->Instantiate(Content());
    HangFromCorner(*holder->Root);
    holder->CollectViews();
    // Holders are allocated one by one, so this reference outlives growth of the vector.
    return *_holders.emplace_back(std::move(holder));
}

void RecyclingList::SizeRow(Holder& holder, bool measure)
{
    if (measure) {
        holder.MarkForRebuild();
        ContentSizeFitter::Refit(*holder.Root);
        holder.UnmarkForRebuild();
        OnRowMeasured(holder.ItemIndex);
    }
    // Without a measurement this records the size that ShowRow set, so a guess becomes the known
    // length.
    _lengths[holder.ItemIndex] = Along(_axis, holder.Root->Size());
    if (_typicalLength <= 0)
        _typicalLength = _lengths[holder.ItemIndex];
}

void RecyclingList::HideRowsOutside(int first, int end)
{
    for (const auto& holder : _holders) {
        if (holder->ItemIndex >= 0 && (holder->ItemIndex < first || holder->ItemIndex >= end)) {
            holder->ItemIndex = -1;
            holder->Root->SetActive(false);
        }
    }
}

float RecyclingList::LengthOf(int index) const
{
    if (_lengths[index] > 0)
        return _lengths[index];
    // An unknown row borrows the length of the first row sized since the last viewport change, or
    // else the template's.
    return _typicalLength > 0 ? _typicalLength : Along(_axis, _rowTemplate->Root().Size());
}

float RecyclingList::StartOf(int index) const
{
    float start = _padding;
    for (int i = 0; i < index; ++i)
        start += LengthOf(i) + _spacing;
    return start;
}

float RecyclingList::TotalLength() const
{
    // StartOf counts a spacing after the last row, which the end padding replaces: three rows of
    // 100, a spacing of 5 and a padding of 10 give 325 - 5 + 10 = 330.
    return _lengths.empty() ? 0 : StartOf(ItemCount()) - _spacing + _padding;
}

#pragma once

#include "engine/canvas/ContentSizeFitter.h"
#include "engine/canvas/RecyclingList.h"
#include "engine/scene/Node.h"

// One row of a UIInfinityScroll. Its content-size fitter, if it has one, works only while the row is being measured.
template <class TView>
class UIInfinityScrollItemHolder final : public RecyclingList::Holder {
public:
    TView& ItemView() const { return *_itemView; }
    bool HasFitter() const { return bool(_csf); }

    void CollectViews() override
    {
        _itemView = Root->template Get<TView>();
        _csf = Root->template TryGet<ContentSizeFitter>();
        EnableFitter(false);
    }

    void MarkForRebuild() override { EnableFitter(true); }
    void UnmarkForRebuild() override { EnableFitter(false); }

private:
    void EnableFitter(bool enabled)
    {
        if (_csf)
            _csf->SetEnabled(enabled);
    }

    Ref<TView> _itemView;
    Ref<ContentSizeFitter> _csf;
};

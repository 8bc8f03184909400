/*
 * Keeps the models in one vector and tells the RecyclingList base of each change, so that a row
 * finds its model by index. Inserting, removing and replacing all go through Splice, which changes
 * the vector first and reports to the base afterwards. The overrides at the end let the base
 * create holders, bind rows and note measured ones, with HasPendingSizeChange carrying the need to
 * measure from one to the next. NearEnd is raised only once Initialize has hooked up the position
 * event.
 */
#pragma once

#include "engine/base/Lists.h"
#include "ui/widgets/UIInfinityScrollItemHolder.h"
#include "ui/widgets/UIInfinityScrollItemModel.h"
#include "ui/widgets/UIInfinityScrollItemView.h"

#include <stdexcept>

// A recycling list of models, each shown by the TView on a row.
// With `freezeEndEdge` a change keeps the view's distance from the end of the list.
template <class TView, class TModel>
class UIInfinityScroll : public RecyclingList {
public:
    using Models = std::vector<TModel>;

    // May be called again: the flag lets only the first call subscribe, so NearEnd is not raised
    // twice for one move.
    void Initialize()
    {
        if (!std::exchange(_nearEndHooked, true))
            PositionChanged.Subscribe(*this, &UIInfinityScroll::CheckNearEnd);
    }

    const Models& Data() const { return _data; }

    void UpdateContent(Models models, bool freezeEndEdge = false)
    {
        Splice(0, ItemCount(), std::move(models), freezeEndEdge);
    }

    void InsertItems(int index, Models models, bool freezeEndEdge = false)
    {
        Splice(index, 0, std::move(models), freezeEndEdge);
    }

    void InsertItemsAtStart(Models models, bool freezeEndEdge = false)
    {
        InsertItems(0, std::move(models), freezeEndEdge);
    }

    void InsertItemsAtEnd(Models models, bool freezeEndEdge = false)
    {
        InsertItems(ItemCount(), std::move(models), freezeEndEdge);
    }

    void InsertOneAtStart(const TModel& model, bool freezeEndEdge = false)
    {
        InsertItemsAtStart(Models(1, model), freezeEndEdge);
    }

    void InsertOneAtEnd(const TModel& model, bool freezeEndEdge = false)
    {
        InsertItemsAtEnd(Models(1, model), freezeEndEdge);
    }

    // On an empty list both single removals throw std::out_of_range: this one reaches past the
    // count, and the next starts at -1.
    void RemoveOneFromStart(bool freezeEndEdge = false) { Splice(0, 1, {}, freezeEndEdge); }
    void RemoveOneFromEnd(bool freezeEndEdge = false) { Splice(ItemCount() - 1, 1, {}, freezeEndEdge); }
    virtual void Reset() { UpdateContent({}); }

    // Raised as the list scrolls, while at most NearEndThreshold rows are left beyond the view.
    Event<> NearEnd;
    int NearEndThreshold = 2;

private:
    using ItemHolder = UIInfinityScrollItemHolder<TView>;

    // Replaces `removed` rows from `index` on with the inserted ones. An index equal to the count
    // is allowed and appends.
    void Splice(int index, int removed, Models inserted, bool freezeEndEdge)
    {
        if (index < 0 || index + removed > ItemCount())
            throw std::out_of_range("The list has no such row");
        const auto place = _data.erase(_data.begin() + index, _data.begin() + index + removed);
        // Moving the models out leaves `inserted` at its old length, so its rows can still be
        // counted for the base.
        _data.insert(place, std::make_move_iterator(inserted.begin()), std::make_move_iterator(inserted.end()));
        ReplaceItems(index, removed, CountOf(inserted), freezeEndEdge);
    }

    void CheckNearEnd()
    {
        const int last = LastVisibleIndex();
        // With 10 rows and a threshold of 2 this holds from row 7 on. The first test keeps an
        // empty list silent, as -1 would pass the second one against 0 - 1 - 2 = -3.
        if (last >= 0 && last >= ItemCount() - 1 - NearEndThreshold)
            NearEnd.Raise();
    }

    std::unique_ptr<Holder> CreateHolder() override { return std::make_unique<ItemHolder>(); }

    // Fills the row, then answers whether it still has to be measured. A row without a fitter
    // never asks for that, whatever its model says.
    bool BindRow(Holder& holder) override
    {
        // The cast holds because CreateHolder makes no other kind of holder. TView in turn has to
        // derive from UIInfinityScrollItemView<TModel>.
        const auto& row = static_cast<ItemHolder&>(holder);
        const TModel& model = _data[row.ItemIndex];
        static_cast<UIInfinityScrollItemView<TModel>&>(row.ItemView()).PrepareToShow(model);
        return row.HasFitter() && model.HasPendingSizeChange;
    }

    // Clears the request, so that binding this model again does not ask for another measurement.
    void OnRowMeasured(int index) override { _data[index].HasPendingSizeChange = false; }

    // A measured size may not suit the new viewport, so each model asks to be measured again when
    // next bound.
    void OnViewportResized() override
    {
        for (TModel& model : _data)
            model.HasPendingSizeChange = true;
    }

    Models _data;
    bool _nearEndHooked = false;
};

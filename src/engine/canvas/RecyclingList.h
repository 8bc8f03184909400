#pragma once

#include "engine/canvas/ScrollView.h"

#include <memory>
#include <vector>

class Template;

// A scroll view over a list of any length. Only the items in view have rows, which are made from one template and
// used again as they scroll out. A subclass keeps the items and shows them on the rows.
class RecyclingList : public ScrollView {
public:
    // One instance of the row template.
    class Holder {
    public:
        virtual ~Holder() = default;

        // Root has just been made.
        virtual void CollectViews() = 0;
        // Around the measuring of the row.
        virtual void MarkForRebuild() = 0;
        virtual void UnmarkForRebuild() = 0;

        Ref<Node> Root;
        int ItemIndex = -1; // -1 while it is spare
    };

    void ListFields(FieldList& fields) override;

    int ItemCount() const { return static_cast<int>(_lengths.size()); }
    // -1 when no row is in view.
    int LastVisibleIndex() const;

protected:
    // The padding is the same on all four sides.
    void Configure(Node& content, Node& viewport, Ref<Template> rowTemplate, float spacing, float padding);
    // Items that were at `index` have been replaced by others. With `freezeEndEdge` the view keeps its distance from
    // the end of the list; without, it stays on the rows that it shows.
    void ReplaceItems(int index, int removed, int inserted, bool freezeEndEdge);

    virtual std::unique_ptr<Holder> CreateHolder() = 0;
    // Shows the item at the holder's index. True when the row has to be measured.
    virtual bool BindRow(Holder& holder) = 0;
    virtual void OnRowMeasured(int index) = 0;
    virtual void OnViewportResized() = 0;

private:
    void MeasureContent() override;
    void OnContentPlaced() override;
    Holder& ShowRow(int index);
    Holder& TakeSpareHolder();
    void SizeRow(Holder& holder, bool measure);
    void HideRowsOutside(int first, int end);
    float LengthOf(int index) const;
    float StartOf(int index) const;
    float TotalLength() const;

    Ref<Template> _rowTemplate;
    float _spacing = 0;
    float _padding = 0;

    std::vector<std::unique_ptr<Holder>> _holders;
    std::vector<float> _lengths; // 0 for a row that has not been in view
    float _typicalLength = 0;
    Vec2 _viewportSize{0};
};

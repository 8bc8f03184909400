#pragma once

// The base of what one row of a UIInfinityScroll shows.
struct UIInfinityScrollItemModel {
    // The row has to be measured before it is next laid out.
    bool HasPendingSizeChange = true;
};

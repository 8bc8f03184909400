/*
 * Gives tests a catalogue built from short lists of cells and items, written out as the JSON that
 * the game's own parsers read. DefineScene registers a scene template and returns its key, which
 * DefineCatalogue then lists, so scenes must be defined first. Keys go into the JSON unescaped and
 * must not hold quotes or backslashes.
 */
#pragma once

#include "game/PuzzleCatalogue.h"
#include "support/EngineTest.h"

#include <fmt/format.h>

// A test on a catalogue of its own making: one category of secret scenes and items, none of which has a picture to
// load.
class SmallWorld : public EngineTest {
protected:
    using ItemList = PuzzleCatalogue::ItemList;

    // The default size exceeds the 270 units of a default item, which therefore fits whole.
    struct Cell {
        int Placement = 0;
        Vec2 Size{400};
    };

    // Placements is a mask of bits. Shape matters by its proportions, since items are scaled to
    // equal area.
    struct Item {
        std::string Key;
        int Placements = 0;
        int Subtype = 0;
        Vec2 Shape{100};
    };

    // An item of a scene covers a square of 270 units.
    static std::string DefineScene(const std::string& key, const std::vector<Cell>& cells)
    {
        std::vector<std::string> paths;
        std::vector<std::string> nodes;
        for (const Cell& cell : cells) {
            // The path must be added before the node, while nodes.size() is still this cell's
            // index: the first cell gets "Board/Picture/0" and the node named "0".
            paths.push_back(fmt::format(R"("Board/Picture/{}")", nodes.size()));
            nodes.push_back(fmt::format(
                R"({{"name": "{}", "size": [{}, {}], "components": {{"SceneItemCell": {{"_placement": {}}}}}}})",
                nodes.size(), cell.Size.x, cell.Size.y, cell.Placement));
        }
        // An _itemSize of 0.25 on a height of 1080 gives the 270 units. Doubled braces are literal
        // ones to fmt.
        Template::Parse(key, fmt::format(R"({{
            "name": "{0}", "from": "Puzzle/Scene", "anchors": [0, 0], "size": [1920, 1080],
            "components": {{"PuzzleScene": {{"_isSecret": true, "_isBackgroundStored": true, "_templateGuid": "{0}",
                                             "_itemSize": 0.25, "_cells": [{1}]}}}},
            "children": [{{"name": "Board", "children": [{{"name": "Picture", "children": [{2}]}}]}}]}})",
                                         key, fmt::join(paths, ","), fmt::join(nodes, ",")));
        return key;
    }

    void DefineCatalogue(const std::vector<std::string>& scenes, const std::vector<Item>& items)
    {
        std::vector<std::string> records;
        for (const Item& item : items)
            records.push_back(fmt::format(R"({{"_textureGuid": "{0}", "_strippedSpriteName": "{0}", "_isSecret": true,
                "_isStoredArt": true, "_placements": {1}, "_subtype": {2}, "_art": {{"Rect": [0, 0, {3}, {4}]}}}})",
                                          item.Key, item.Placements, item.Subtype, item.Shape.x, item.Shape.y));
        Catalogue.emplace(GameConfig::Parse(
            "Small", fmt::format(R"({{"_puzzleCategories": [{{"_type": 1, "_scenes": ["{}"], "_items": [{}]}}]}})",
                                 fmt::join(scenes, R"(",")"), fmt::join(records, ","))));
    }

    const ItemList& Items() const { return Catalogue->Config().Items(); }
    Ref<PuzzleItem> Named(std::string_view key) const { return Catalogue->FindItemByKey(key); }
    PuzzleScene& FirstScene() const { return *Catalogue->Scenes().at(0); }

    // Empty until DefineCatalogue or a test fills it; the accessors above dereference it
    // unchecked.
    std::optional<PuzzleCatalogue> Catalogue;
};

// The information window's rows for an item kind: which values show, in which order and how
// they are written.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "village_ui/InfoWindowScript.h"

namespace {

using Rows = std::vector<std::pair<std::string, std::string>>;

// Fills in only the grid size and the configuration, so whatever else the item data holds keeps
// its defaults. The configuration comes by value: the named ones in the test are copied in, and
// that copy is moved on.
ItemsCollection::ItemData kind(int grid, ItemsCollection::Configuration c) {
    ItemsCollection::ItemData d;
    d.gridSize = grid;
    d.configuration = std::move(c);
    return d;
}

// A value left unset must give no row: the plain kind sets two values and, with its grid, expects
// just three rows.
TEST(InfoRows, EachKindShowsTheValuesThatMatterForIt) {
    ItemsCollection::Configuration plain;
    plain.buildTime = 10;
    plain.healthPoints = 250;
    // The archer is the one character and the one kind with a grid of 1, and its rows start at
    // Build Time with no Grid Size.
    ItemsCollection::Configuration archer;
    archer.isCharacter = true;
    archer.buildTime = 25;
    archer.speed = 1.8f;
    archer.attackRange = 4;
    archer.healthPoints = 70;
    archer.hitPoints = 12;
    ItemsCollection::Configuration mine;
    mine.buildTime = 45;
    mine.healthPoints = 300;
    mine.productionRate = 60;
    mine.product = "gold";
    ItemsCollection::Configuration cannon;
    // A fraction has to survive as "1.5s", while a whole 10 reads "10s" with no decimals.
    cannon.buildTime = 1.5f;
    cannon.defenceRange = 8;
    cannon.healthPoints = 500;
    cannon.hitPoints = 18;

    const std::pair<ItemsCollection::ItemData, Rows> cases[] = {
        {kind(2, plain), {{"Grid Size", "2x2"}, {"Build Time", "10s"}, {"Health Points", "250"}}},
        {kind(1, archer),
         {{"Build Time", "25s"},
          {"Speed", "1.8"},
          {"Attack Range", "4"},
          {"Health Points", "70"},
          {"Hit Points", "12"}}},
        {kind(3, mine),
         {{"Grid Size", "3x3"},
          {"Build Time", "45s"},
          {"Health Points", "300"},
          {"Production Rate", "60"},
          {"Product", "gold"}}},
        {kind(3, cannon),
         {{"Grid Size", "3x3"},
          {"Build Time", "1.5s"},
          {"Defence Range", "8"},
          {"Health Points", "500"},
          {"Hit Points", "18"}}},
    };
    // Comparing whole vectors checks order, labels and texts together, so an extra, missing or
    // swapped row fails too.
    for (const auto& [data, rows] : cases) EXPECT_EQ(InfoWindowScript::Rows(data), rows);
}

}  // namespace

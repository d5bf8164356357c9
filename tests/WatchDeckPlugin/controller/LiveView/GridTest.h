// The fixture of the controllers' tests: the running plug-in and a grid of nine windows, four of them on show.
#pragma once

#include "../../PluginTest.h"
#include "Grid.h"

#include <support/Notices.h>
#include <support/Operator.h>
#include <support/Wait.h>

namespace test {

class GridTest : public PluginTest {
protected:
    using Names = std::vector<std::string>;

    void SetUp() override
    {
        start();
        grid.emplace(9);
    }

    /// One window across the top and two below it.
    static ovixzentor::CustomSplitStruct threeWindows()
    {
        return {"", 3, 2, 2, {{0, 0, 1, 2}, {1, 0, 1, 1}, {1, 1, 1, 1}}};
    }

    host::CCamera& gate = site.camera("Gate");
    host::CCamera& dock = site.camera("Dock");
    host::CCamera& lobby = site.camera("Lobby");
    std::optional<Grid> grid;
    Notices notices;
};

} // namespace test

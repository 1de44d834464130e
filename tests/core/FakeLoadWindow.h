#pragma once

#include "core/LoadWindow.h"

#include <functional>

namespace stavell::fakes {

// A load window with the contract's controls and scriptable operations, so the core
// can be driven without any aircraft type's window.
class FakeLoadWindow : public LoadWindow {
public:
    FakeLoadWindow()
    {
        Picture4->setTwipsGeometry(0, 0, 3000, 900);
        Picture3->setTwipsGeometry(0, 1000, 1500, 600);
    }

    void Form_Load() override
    {
        ++formLoads;
        if (onFormLoad)
            onFormLoad();
    }
    void mnuload_Click() override
    {
        ++reloads;
        if (onReload)
            onReload();
    }
    void nopass() override
    {
        ++nopassCalls;
        if (onNopass)
            onNopass();
    }

    std::function<void()> onFormLoad;
    std::function<void()> onReload;
    std::function<void()> onNopass;
    int formLoads = 0;
    int reloads = 0;
    int nopassCalls = 0;
};

} // namespace stavell::fakes

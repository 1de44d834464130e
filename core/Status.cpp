#include "Status.h"

#include "LoadWindow.h"

namespace stavell {

void showStatus(LoadWindow& window)
{
    window.nopass();
}

void drawBalance(float, float, float, float, float, float, float, LoadWindow&) {}

} // namespace stavell

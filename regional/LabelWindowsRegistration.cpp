#include "Regional.h"

#include "Beech.h"
#include "DHC8.h"
#include "Emb120.h"

#include "core/LoadWindows.h"

#include <array>

namespace stavell::regional {

void registerLabelWindows()
{
    registerLoadWindows(WindowKind::SeatLabels, [](const AircraftType& type) -> LoadWindow* {
        struct Entry {
            const LabelWindowType& (*type)();
            LabelWindow& (*window)();
        };
        static constexpr std::array<Entry, 3> windows = {{
            {&emb120Type, &Emb120},
            {&beechType, &Beech},
            {&dhc8Type, &DHC8},
        }};
        for (const Entry& e : windows)
            if (e.type().aircraft == &type)
                return &e.window();
        return nullptr;
    });
}

} // namespace stavell::regional

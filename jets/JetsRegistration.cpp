#include "Jets.h"

#include "Boeing.h"

#include "core/LoadWindows.h"

namespace stavell::jets {

void registerWindows()
{
    // One window serves all nine types, made when first needed and never freed.
    const WindowProvider window = [] {
        static Boeing* instance = new Boeing;
        return instance;
    };
    for (const JetType& type : builtInJetTypes())
        registerLoadWindow(QLatin1String(type.typeKey), window);
}

} // namespace stavell::jets

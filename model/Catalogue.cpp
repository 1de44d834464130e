#include "Catalogue.h"

namespace stavell {
namespace {

std::function<QString()>& typeKeySource()
{
    static std::function<QString()> s;
    return s;
}

} // namespace

const std::vector<AircraftType>& typeCatalogue()
{
    static const std::vector<AircraftType> types = {
        {"Beech 1900D", "beech.gif"},
        {"Empraer EMB_120", "emb120.gif"},
        {"DHC-8-300", "dhc8.gif"},
        {"CRJ-200ER", "crj200.gif"},
        {"B727-212ADV", "B727-212ADV.gif"},
        {"B737-200ADV", "B737-200ADV.gif"},
        {"B737-300", "B737-300.gif"},
        {"B757-200", "B757-200.gif"},
        {"B757-200F", "B757-200F.gif"},
        {"B767-300ER", "B767-300ER.gif"},
        {"DC-8-71F", "DC-8-71F.gif"},
        {"DC-9-30F", "DC-9-30F.gif"},
        {"MD-90-30", "MD-90-30.gif"},
        {"DC-10-30F", "DC-10-30F.gif"},
    };
    return types;
}

QString pictureFor(const QString& typeKey)
{
    for (const auto& t : typeCatalogue())
        if (typeKey == QLatin1String(t.typeKey))
            return QLatin1String(t.picture);
    return QString();
}

QString typeKey()
{
    return typeKeySource() ? typeKeySource()() : QString();
}

void setTypeKeySource(std::function<QString()> source)
{
    typeKeySource() = std::move(source);
}

} // namespace stavell

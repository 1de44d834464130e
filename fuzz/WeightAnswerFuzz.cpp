#include "Check.h"

#include "forms/Numbers.h"

#include <cctype>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

// A typed weight answer: what the parser accepts is a finite single equal to strtod's
// leading number (the nearest double) rounded to a single, and a decimal whose nearest
// double fits a single is accepted.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString answer = QString::fromLatin1(bytes);
    const std::optional<double> read = forms::leadingNumber(answer);

    // strtod's hexadecimal form is no typed decimal: "0x10" is 0 and some text.
    std::string text(bytes.constData(), size);
    for (char& c : text)
        if (c == 'x' || c == 'X')
            c = 'z';
    char* end = nullptr;
    const double leading = std::strtod(text.c_str(), &end);
    const bool found = end != text.c_str();
    const auto single = static_cast<float>(leading);

    if (read) {
        const auto accepted = static_cast<float>(*read);
        const auto detail = [&] {
            return QStringLiteral("answer \"%1\": read %2, strtod %3")
                .arg(fuzz::shown(bytes))
                .arg(*read, 0, 'g', 17)
                .arg(leading, 0, 'g', 17);
        };
        fuzz::require(std::isfinite(accepted), "an accepted answer is a finite single", detail);
        fuzz::require(found && accepted == single, "an accepted answer is strtod's leading number as a single",
                      detail);
    }

    // strtod also passes over line ends and the like before the number; answers skip
    // only blanks and tabs.
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    const bool sameStart = i == text.size() || !std::isspace(static_cast<unsigned char>(text[i]));
    if (found && sameStart && std::isfinite(single))
        fuzz::require(read.has_value(), "a decimal that fits a single is accepted", [&] {
            return QStringLiteral("answer \"%1\": strtod %2").arg(fuzz::shown(bytes)).arg(leading, 0, 'g', 17);
        });
    return 0;
}

/*
 * Turns what a person typed into a field into a value, or into a Serbian refusal that names the
 * field. readTyped chooses the parser by the picture's kind, and checks a number against the range
 * and then the width before storing it. The year functions wrap that reading: three digits are
 * refused before it, two digits are completed after it. typedTextRefusal is the earlier check on
 * length and characters, and borrows readTyped's wording for a date or time.
 */
#include "platform/core/typedvalue.h"

#include <algorithm>

#include "platform/core/daynumber.h"
#include "platform/core/numerals.h"
#include "platform/core/serbiantext.h"

namespace core {

QString fieldNameOf(QStringView prompt)
{
    QString text;
    for (qsizetype i = 0; i < prompt.size(); ++i) {
        // A doubled && stands for one real &, while a single one is dropped: "Ulaz && &izlaz:"
        // gives "Ulaz & izlaz".
        if (prompt[i] == u'&' && i + 1 < prompt.size() && prompt[i + 1] == u'&') {
            text += u'&';
            ++i;
        } else if (prompt[i] != u'&') {
            text += prompt[i];
        }
    }
    text = text.trimmed();
    while (text.endsWith(u':'))
        text.chop(1);
    // Trimmed a second time because chopping the colon off "Iznos :" leaves a blank at the end.
    return text.trimmed();
}

namespace {

// The largest number `picture` shows whole: nines in every decimal place and
// in as many whole places as its width leaves once its marks (decimal point,
// thousands marks, currency) are laid out; empty when none fits.
QString largestShown(const Picture &picture)
{
    const int places = picture.places();
    // Starts with the most whole digits and gives up one at a time until the display fits. Capping
    // all digits at 18 keeps units within 10^18, which a qint64 can hold. For @n3 the first try,
    // 999, already fits.
    for (int whole = std::min(picture.width(), 18 - places); whole >= 0; --whole) {
        qint64 units = 1;
        for (int i = 0; i < whole + places; ++i)
            units *= 10;
        // With no whole digits and no decimals the nines would come to 0, which is no limit worth
        // telling.
        if (units <= 1)
            continue;
        const QString shown = picture.format(Decimal::fromUnits(units - 1, places)).trimmed();
        if (shown.isEmpty() || shown.contains(u'#'))
            continue;
        // Told as it is typed: the digits without thousands marks, with the
        // field's own decimal mark.
        QString typed;
        qsizetype lastDigit = -1;
        for (qsizetype i = 0; i < shown.size(); ++i) {
            if (shown[i].isDigit()) {
                typed += shown[i];
                lastDigit = i;
            }
        }
        // The decimal mark is read from the display, just before the last `places` digits. For
        // @n9`2 the display 99.999,99 gives the digits 9999999, and the comma goes in before the
        // last two: 99999,99.
        if (places > 0 && lastDigit - places >= 0)
            typed.insert(typed.size() - places, shown[lastDigit - places]);
        return typed;
    }
    return {};
}

QString numberRefusal(const QString &field, const QString &typed, const Picture &picture, Picture::NumberFault fault)
{
    switch (fault) {
    case Picture::NumberFault::BlanksInside:
        return QStringLiteral("%1: „%2“ nije ispravan broj: unutar broja ne sme da stoji razmak.").arg(field, typed);
    case Picture::NumberFault::BadGrouping:
        return QStringLiteral("%1: „%2“ nije ispravan broj: hiljade se odvajaju po tri cifre (1.000.000), "
                              "a decimale jednim zarezom (1.000,5).")
            .arg(field, typed);
    case Picture::NumberFault::TooManyDecimals:
        return QStringLiteral("%1: „%2“ ima više decimala nego što polje čuva (najviše %3 %4).")
            .arg(field, typed)
            .arg(picture.places())
            .arg(decimalsNoun(picture.places()));
    case Picture::NumberFault::TwoWays:
        return QStringLiteral("%1: „%2“ može da se pročita na dva načina. Hiljade se odvajaju tačkom (1.000), a "
                              "decimale zarezom (1.000,5).")
            .arg(field, typed);
    case Picture::NumberFault::NotWhole:
        return QStringLiteral("%1: „%2“ nije ceo broj: polje prima samo cele brojeve.").arg(field, typed);
    // Not a parsing fault: it leaves the switch for the width message below. readTyped passes it
    // for a number that was read but does not fit.
    case Picture::NumberFault::None:
        break;
    case Picture::NumberFault::Unreadable:
        return QStringLiteral("%1: „%2“ nije ispravan broj.").arg(field, typed);
    }
    // The width counts the number as the field shows it (its decimals and
    // thousands marks too), which a clerk cannot count from what he typed:
    // the largest number the field shows tells him what fits.
    QString refusal = QStringLiteral("%1: „%2“ ne staje u polje (najviše %3 %4, %5 %6")
                          .arg(field, typed)
                          .arg(picture.width())
                          .arg(charactersNoun(picture.width()))
                          .arg(picture.places())
                          .arg(decimalsNoun(picture.places()));
    if (const QString largest = largestShown(picture); !largest.isEmpty())
        refusal += QStringLiteral("; najveći broj koji polje prima je %1").arg(largest);
    return refusal + QStringLiteral(").");
}

bool outside(const Decimal &d, const NumberRange &range)
{
    // Both bounds belong to the range: with a lowest of -32768, -32768 itself is accepted.
    return d < Decimal::fromUnits(range.lowest, 0) || d > Decimal::fromUnits(range.highest, 0);
}

QString rangeRefusal(const QString &field, const QString &typed, const NumberRange &range)
{
    return QStringLiteral("%1: „%2“ je van opsega polja: polje prima brojeve od %3 do %4.")
        .arg(field, typed)
        .arg(range.lowest)
        .arg(range.highest);
}

} // namespace

TypedValue readTyped(QStringView fieldPrompt, QStringView typedText, const Picture &picture,
                     std::optional<NumberRange> range)
{
    const QString field = fieldNameOf(fieldPrompt);
    // The trimmed copy is for the messages only; the picture gets the text as typed, blanks
    // included.
    const QString typed = typedText.trimmed().toString();
    TypedValue out;
    switch (picture.kind()) {
    case Picture::Kind::Number: {
        Picture::NumberFault fault = Picture::NumberFault::None;
        const Decimal d = picture.deformatNumber(typedText, &fault);
        if (!d.isValid()) {
            out.refusal = numberRefusal(field, typed, picture, fault);
            return out;
        }
        // Comes before the width check, so that 99999 in @n5 with a highest of 32767 is answered
        // with the range and not with the width.
        if (range && outside(d, *range)) {
            out.refusal = rangeRefusal(field, typed, *range);
            return out;
        }
        // A number wider than its picture would show as "####".
        const QString shown = picture.format(d).trimmed();
        // A display of nothing but # means too wide: 100 in @n4.1 would need five characters for
        // 100.0. An empty display has to be let through explicitly, since its zero # in zero
        // characters would also match.
        if (!shown.isEmpty() && shown.count(u'#') == shown.size()) {
            out.refusal = numberRefusal(field, typed, picture, Picture::NumberFault::None);
            return out;
        }
        out.value = QVariant::fromValue(d);
        return out;
    }
    case Picture::Kind::Date: {
        bool ok = false;
        const qint32 day = picture.deformatDate(typedText, &ok);
        if (!ok) {
            // The sample date is laid out by the field's own picture, so it shows the form to
            // type: 15.10.2025 for @d6. but 15/10/25 for @d5.
            out.refusal = QStringLiteral("%1: „%2“ nije ispravan datum. Upišite datum kao %3.")
                              .arg(field, typed, picture.format(qint64(dayNumber(2025, 10, 15))).trimmed());
            return out;
        }
        out.value = day;
        return out;
    }
    case Picture::Kind::Time: {
        bool ok = false;
        const qint32 clock = picture.deformatTime(typedText, &ok);
        if (!ok) {
            out.refusal = QStringLiteral("%1: „%2“ nije ispravno vreme. Upišite vreme kao %3.")
                              .arg(field, typed, picture.format(qint64(clockValue(15, 30))).trimmed());
            return out;
        }
        out.value = clock;
        return out;
    }
    case Picture::Kind::Text:
    case Picture::Kind::Pattern:
        out.value = picture.deformat(typedText.toString());
        // The refusal has to be set along with the null value, because ok() looks at the refusal
        // alone.
        if (out.value.isNull())
            out.refusal = QStringLiteral("%1: „%2“ nije ispravna vrednost.").arg(field, typed);
        return out;
    case Picture::Kind::Invalid:
        break;
    }
    // Without a valid picture the text is kept exactly as typed and nothing is refused.
    out.value = typedText.toString();
    return out;
}

QString yearRefusal(QStringView field, QStringView typed)
{
    const QStringView digits = typed.trimmed();
    // Only exactly three digits are refused here; "2a" gets an empty answer and is left to
    // readTyped to refuse.
    if (digits.size() != 3 || !std::all_of(digits.begin(), digits.end(), [](QChar c) { return c.isDigit(); }))
        return QString();
    return QStringLiteral("%1: „%2“ nije ispravna godina. Upišite godinu sa četiri cifre (2025) ili sa poslednje dve (25).")
        .arg(fieldNameOf(field), digits.toString());
}

qint64 typedYear(QStringView typed, qint64 read)
{
    // The typed length counts as well as the number: with the clock in 2025, "25" becomes 2025,
    // while "0025" stays 25. Zero is never completed, so a blank text or "00" remains 0.
    return typed.trimmed().size() <= 2 && read > 0 && read < 100 ? fullYear(int(read)) : read;
}

TypedValue readTypedYear(QStringView field, QStringView typed, const Picture &picture)
{
    TypedValue out;
    // Must come before the reading, because 202 is a readable number that fits a four-digit
    // picture and would pass as a year.
    if (out.refusal = yearRefusal(field, typed); !out.refusal.isEmpty())
        return out;
    out = readTyped(field, typed, picture);
    // A refused reading is returned untouched, with its message and null value.
    if (out && picture.kind() == Picture::Kind::Number)
        out.value = QVariant::fromValue(Decimal(typedYear(typed, out.number().toInteger())));
    return out;
}

// A number picture that shows no sign takes no minus: the entry would show
// "-5" as "5" while holding -5. One digit stands for all: a wider number
// shows as "###" either way.
QString typedCharacters(const Picture &picture)
{
    QString shown;
    switch (picture.kind()) {
    case Picture::Kind::Number: {
        // The picture counts as showing a sign when -1 and 1 come out differently.
        const bool signs = picture.format(qint64(-1)) != picture.format(qint64(1));
        // Dot and comma are both added whatever the picture shows, so "12,5" can be typed into
        // @n5.2.
        shown = picture.format(qint64(-1234567)) + picture.format(0.5)
              + (signs ? QStringLiteral(" .,-+") : QStringLiteral(" .,+"));
        break;
    }
    case Picture::Kind::Date:
        shown = picture.format(qint64(dayNumber(2025, 10, 15))) + QStringLiteral(" ./-");
        break;
    case Picture::Kind::Time:
        shown = picture.format(qint64(5580001)) + QStringLiteral(" .:");
        break;
    case Picture::Kind::Pattern:
        shown = picture.format(qint64(1234567890123456789LL)) + QStringLiteral(" ");
        break;
    default:
        return QString();
    }
    QString allowed = QStringLiteral("0123456789");
    for (const QChar c : std::as_const(shown)) {
        // A letter means the month is shown by name. The sample holds only October's letters and
        // other months need others, so the empty answer lets any character through.
        if (picture.kind() == Picture::Kind::Date && c.isLetter())
            return QString();
        if (!allowed.contains(c))
            allowed += c;
    }
    return allowed;
}

QString typedTextRefusal(QStringView fieldPrompt, QStringView typed, const Picture &picture, int longest)
{
    const QString field = fieldNameOf(fieldPrompt);
    if (!picture.isValid() || picture.kind() == Picture::Kind::Text) {
        // The smaller limit holds: @s10 with a longest of 4 takes four characters. A longest of 0
        // sets no limit, which leaves the picture's width alone.
        if (picture.isValid() && picture.width() > 0)
            longest = longest > 0 ? qMin(longest, picture.width()) : picture.width();
        // Trailing blanks do not count towards the length, so "a" followed by two blanks still
        // fits @s1.
        const QString text = rightTrimmed(typed.toString());
        if (longest > 0 && text.size() > longest)
            return QStringLiteral("%1: „%2“ je duže nego što polje prima (najviše %3).").arg(field, text).arg(longest);
        return QString();
    }
    const QString allowed = typedCharacters(picture);
    if (allowed.isEmpty())
        return QString();
    for (const QChar c : typed) {
        if (allowed.contains(c))
            continue;
        if (picture.kind() == Picture::Kind::Date || picture.kind() == Picture::Kind::Time) {
            // The reading supplies the message, so a bad date is refused in the same words at both
            // stages. If the reading accepts the text, the character is still refused, with the
            // general message below.
            if (const TypedValue read = readTyped(field, typed, picture); !read)
                return read.refusal;
            return QStringLiteral("%1: „%2“ nije ispravna vrednost.").arg(field, typed.trimmed().toString());
        }
        return QStringLiteral("%1: „%2“ nije ispravan broj: znak „%3“ polje ne prima.")
            .arg(field, typed.trimmed().toString(), QString(c));
    }
    return QString();
}

} // namespace core

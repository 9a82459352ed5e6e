#include "listvalues.h"

#include "platform/core/daynumber.h"
#include "platform/core/decimal.h"
#include "platform/core/picture.h"
#include "platform/core/serbiantext.h"
#include "platform/data/tabledef.h"
#include "platform/ui/typedentry.h"

#include <QtCore/QDate>
#include <QtCore/QDateTime>
#include <QtCore/QTime>

#include <cmath>

namespace ui::Internal {

namespace {

bool isText(const data::FieldDef &f)
{
    return f.type == data::FieldType::String || f.type == data::FieldType::CString
           || f.type == data::FieldType::PString || f.type == data::FieldType::Memo;
}

// A number typed or read through a picture, as a Decimal (invalid when unreadable).
core::Decimal numberOf(const core::Picture &picture, const QString &text)
{
    if (picture.isValid() && picture.kind() == core::Picture::Kind::Number)
        return picture.deformatNumber(text);
    return core::Decimal::fromString(text.trimmed());
}

bool isWholeNumber(const data::FieldDef &f)
{
    switch (f.type) {
    case data::FieldType::Byte:
    case data::FieldType::Short:
    case data::FieldType::UShort:
    case data::FieldType::Long:
    case data::FieldType::ULong:
        return f.meaning == data::FieldMeaning::Plain || f.meaning == data::FieldMeaning::Year;
    default:
        return false;
    }
}

QString quoted(QString text)
{
    text.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + text + QLatin1Char('\'');
}

// The rows whose whole number, shown through a picture of leading zeros
// `width` wide, holds `text`. The shown digits are the number added to
// 10^width with the leading 1 cut off; a number the width cannot hold shows
// as '#' and holds no digits. `signShown`: a negative number shows its
// sign, and is searched as its plain text; otherwise as its digits.
QString zeroFilledContains(const QString &label, int width, bool blankZero, bool signShown, const QString &text)
{
    const QString limit = QLatin1Char('1') + QString(width, u'0');
    // One multi-argument arg() each: the typed text may hold '%'.
    const auto shownHolds = [&](const QString &sign) {
        return QStringLiteral("INSTRING(%1, SUB(%2 %3 %4, 2, %5))").arg(text, limit, sign, label, QString::number(width));
    };
    const QString positive = QStringLiteral("(%1 %2 0 AND %1 < %3 AND %4)")
                                 .arg(label, blankZero ? QStringLiteral(">") : QStringLiteral(">="), limit,
                                      shownHolds(QStringLiteral("+")));
    const QString negative = signShown ? QStringLiteral("(%1 < 0 AND INSTRING(%2, '' & %1))").arg(label, text)
                                       : QStringLiteral("(%1 < 0 AND %1 > -%2 AND %3)")
                                             .arg(label, limit, shownHolds(QStringLiteral("-")));
    return positive + QStringLiteral(" OR ") + negative;
}

} // namespace

QString containsCondition(const data::FieldDef &field, const QString &label, const core::Picture &picture,
                          const QString &text)
{
    if (isWholeNumber(field) && picture.isValid() && picture.kind() == core::Picture::Kind::Number
        && picture.places() == 0) {
        // What the column shows is trimmed in the grid: the typed text is too.
        const QString typed = quoted(text.trimmed());
        const int width = picture.width();
        const QString one = picture.format(qint64(1));
        if (width > 1 && width <= 18 && one == QString(width - 1, u'0') + QLatin1Char('1'))
            return zeroFilledContains(label, width, picture.blankWhenZero(), picture.format(qint64(-1)) != one, typed);
        // Blanks before the digits: the number's own text, its grouping marks
        // (a thousand shown as "1,000") left out of the typed text.
        QString digits = text.trimmed();
        const QString thousand = picture.format(qint64(1000)).trimmed();
        if (thousand.size() == 5 && !thousand[1].isDigit())
            digits.remove(thousand[1]);
        return QStringLiteral("%1INSTRING(%2, '' & %3)")
            .arg(picture.blankWhenZero() ? label + QStringLiteral(" <> 0 AND ") : QString(), quoted(digits), label);
    }
    return QStringLiteral("INSTRING(UPPER(%1), UPPER(%2), 1, 1)").arg(quoted(text), label);
}

QVariant displayValue(const data::FieldDef &field, const QVariant &stored)
{
    if (isText(field))
        return stored.isNull() ? QString() : core::rightTrimmed(stored.toString());
    switch (field.type) {
    case data::FieldType::Date:
        if (stored.isNull())
            return 0;
        if (stored.typeId() == QMetaType::QString)
            return QDate::fromString(stored.toString().left(10), Qt::ISODate);
        if (stored.typeId() == QMetaType::QDateTime)
            return stored.toDateTime().date();
        return stored;
    case data::FieldType::Time:
        if (stored.isNull())
            return 0;
        if (stored.typeId() == QMetaType::QString)
            return QTime::fromString(stored.toString(), Qt::ISODateWithMs);
        return stored;
    case data::FieldType::Decimal:
        return stored.isNull() ? QVariant::fromValue(core::Decimal()) : QVariant::fromValue(core::Decimal::fromString(stored.toString()));
    default:
        return stored.isNull() ? QVariant(0) : stored;
    }
}

QVariant locatorValue(const data::FieldDef &field, const core::Picture &picture, const QString &text)
{
    if (isText(field))
        return text;
    if (field.type == data::FieldType::Date || field.meaning == data::FieldMeaning::DayNumber) {
        bool ok = false;
        const qint32 day = picture.isValid() && picture.kind() == core::Picture::Kind::Date
                               ? picture.deformatDate(text, &ok)
                               : core::Picture::parse(u"@d6.").deformatDate(text, &ok);
        if (!ok)
            return QVariant();
        return field.type == data::FieldType::Date ? QVariant(core::dateOf(day)) : QVariant(day);
    }
    const core::Decimal n = numberOf(picture, text);
    if (!n.isValid())
        return QVariant();
    if (field.type == data::FieldType::Real || field.type == data::FieldType::Decimal)
        return n.toDouble();
    return qlonglong(std::llround(n.toDouble()));
}

// Read as a form's entry of the column's picture reads it: the typed text
// first (its length, its characters), then through the picture, a number also
// within what its column holds and as wide as the picture shows it. A date or
// time column without a picture of its kind is read through the field's own
// (@d6., @t4).
QVariant editedValue(const data::FieldDef &field, const core::Picture &columnPicture, const QString &header,
                     const QString &text, QString *refusal)
{
    refusal->clear();
    const auto ofKind = [&columnPicture](core::Picture::Kind kind, QStringView standard) {
        return columnPicture.isValid() && columnPicture.kind() == kind ? columnPicture : core::Picture::parse(standard);
    };
    const bool isDate = field.type == data::FieldType::Date || field.meaning == data::FieldMeaning::DayNumber;
    const bool isTime = field.type == data::FieldType::Time || field.meaning == data::FieldMeaning::ClockValue;
    const core::Picture picture = isDate   ? ofKind(core::Picture::Kind::Date, u"@d6.")
                                  : isTime ? ofKind(core::Picture::Kind::Time, u"@t4")
                                           : columnPicture;
    *refusal = core::typedTextRefusal(header, text, picture, isText(field) ? field.maxChars : 0);
    if (!refusal->isEmpty())
        return QVariant();
    if (isText(field))
        return picture.isValid() && picture.kind() == core::Picture::Kind::Text ? picture.deformat(text).toString()
                                                                                : text;
    if (text.trimmed().isEmpty()) {
        if (field.type == data::FieldType::Date)
            return QVariant(QMetaType(QMetaType::QDate));
        if (field.type == data::FieldType::Time)
            return QVariant(QMetaType(QMetaType::QTime));
        return field.type == data::FieldType::Decimal ? QVariant(QStringLiteral("0")) : QVariant(0);
    }
    if (isDate || isTime) {
        bool ok = false;
        const qint32 read = isDate ? picture.deformatDate(text, &ok) : picture.deformatTime(text, &ok);
        if (isDate && read <= 0)
            ok = false;   // the text is not blank (above), so it had to be a date
        if (!ok) {
            *refusal = typedRefusal(header, text, picture);
            return QVariant();
        }
        if (field.type == data::FieldType::Date)
            return QVariant(core::dateOf(read));
        if (field.type == data::FieldType::Time)
            return QVariant(core::timeOf(read));
        return QVariant(read);
    }
    core::Decimal n;
    if (picture.isValid() && picture.kind() == core::Picture::Kind::Number) {
        const core::TypedValue read = core::readTyped(header, text, picture, wholeNumbersOf(field));
        if (!read) {
            *refusal = read.refusal;
            return QVariant();
        }
        n = read.number();
    } else {
        n = core::Decimal::fromString(text.trimmed());
        if (!n.isValid()) {
            *refusal = typedRefusal(header, text, picture, wholeNumbersOf(field));
            return QVariant();
        }
    }
    switch (field.type) {
    case data::FieldType::Decimal:
        return n.rounded(field.scale).toString(field.scale);
    case data::FieldType::Real:
        return n.toDouble();
    default:
        // A fraction is handed over as typed: the field refuses it, as a
        // form's does, rather than storing it rounded.
        return n == n.truncated(0) ? QVariant(qlonglong(n.toInteger())) : QVariant::fromValue(n);
    }
}

} // namespace ui::Internal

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

} // namespace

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

QVariant editedValue(const data::FieldDef &field, const core::Picture &picture, const QString &text, bool *ok)
{
    *ok = true;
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
    if (field.type == data::FieldType::Date || field.meaning == data::FieldMeaning::DayNumber) {
        const core::Picture p = picture.isValid() && picture.kind() == core::Picture::Kind::Date
                                    ? picture
                                    : core::Picture::parse(u"@d6.");
        const qint32 day = p.deformatDate(text, ok);
        if (day <= 0)
            *ok = false;   // the text is not blank (above), so it had to be a date
        if (!*ok)
            return QVariant();
        return field.type == data::FieldType::Date ? QVariant(core::dateOf(day)) : QVariant(day);
    }
    if (field.type == data::FieldType::Time || field.meaning == data::FieldMeaning::ClockValue) {
        const core::Picture p = picture.isValid() && picture.kind() == core::Picture::Kind::Time
                                    ? picture
                                    : core::Picture::parse(u"@t4");
        const qint32 clock = p.deformatTime(text, ok);
        if (!*ok)
            return QVariant();
        return field.type == data::FieldType::Time ? QVariant(core::timeOf(clock)) : QVariant(clock);
    }
    const core::Decimal n = numberOf(picture, text);
    if (!n.isValid()) {
        *ok = false;
        return QVariant();
    }
    switch (field.type) {
    case data::FieldType::Decimal:
        return n.rounded(field.scale).toString(field.scale);
    case data::FieldType::Real:
        return n.toDouble();
    default:
        return qlonglong(std::llround(n.toDouble()));
    }
}

QString editedRefusal(const data::FieldDef &field, const core::Picture &picture, const QString &header,
                      const QString &text)
{
    // Read as editedValue reads it: through the column's picture where it is
    // of the field's kind, else the field's own.
    const auto ofKind = [&picture](core::Picture::Kind kind, QStringView standard) {
        return picture.isValid() && picture.kind() == kind ? picture : core::Picture::parse(standard);
    };
    if (field.type == data::FieldType::Date || field.meaning == data::FieldMeaning::DayNumber)
        return typedRefusal(header, text, ofKind(core::Picture::Kind::Date, u"@d6."));
    if (field.type == data::FieldType::Time || field.meaning == data::FieldMeaning::ClockValue)
        return typedRefusal(header, text, ofKind(core::Picture::Kind::Time, u"@t4"));
    return typedRefusal(header, text, picture);
}

} // namespace ui::Internal

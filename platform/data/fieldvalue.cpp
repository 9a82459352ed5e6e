#include "fieldvalue.h"

#include "tabledef.h"

#include "platform/core/daynumber.h"
#include "platform/core/decimal.h"
#include "platform/core/serbiantext.h"

#include <QtCore/QDate>
#include <QtCore/QTime>

namespace data::Internal {

namespace {

template<class T>
T &as(void *a) { return *static_cast<T *>(a); }
template<class T>
const T &as(const void *a) { return *static_cast<const T *>(a); }

bool isTextType(FieldType t)
{
    return t == FieldType::String || t == FieldType::CString || t == FieldType::PString || t == FieldType::Memo;
}

} // namespace

QVariant toSql(const FieldDef &f, const void *a)
{
    switch (f.type) {
    case FieldType::Byte: return int(as<quint8>(a));
    case FieldType::Short: return int(as<qint16>(a));
    case FieldType::UShort: return int(as<quint16>(a));
    case FieldType::Long: return as<qint32>(a);
    case FieldType::ULong: return qlonglong(as<quint32>(a));
    case FieldType::Real: return as<double>(a);
    case FieldType::Decimal: {
        // Bound as text so that no digit is lost on the way.
        const core::Decimal &v = as<core::Decimal>(a);
        return v.isValid() ? v.rounded(f.scale).toString(f.scale) : QString(QLatin1String("0"));
    }
    case FieldType::Date: {
        const qint32 day = as<qint32>(a);
        if (day <= 0)
            return QVariant(QMetaType(QMetaType::QDate));
        return core::dateOf(day);
    }
    case FieldType::Time: {
        const qint32 clock = as<qint32>(a);
        if (clock <= 0)
            return QVariant(QMetaType(QMetaType::QTime));
        return core::timeOf(clock);
    }
    case FieldType::String:
    case FieldType::CString:
    case FieldType::PString:
    case FieldType::Memo: {
        const QString &s = as<QString>(a);
        QString v = f.maxChars > 0 && s.size() > f.maxChars ? s.left(f.maxChars) : s;
        v = core::rightTrimmed(v);
        if (v.isNull())
            v = QLatin1String("");
        return v;
    }
    case FieldType::Blob: {
        const QByteArray &b = as<QByteArray>(a);
        return b.isNull() ? QByteArray("") : b;
    }
    }
    return QVariant();
}

void fromSql(const FieldDef &f, void *a, const QVariant &v)
{
    const bool null = v.isNull();
    switch (f.type) {
    case FieldType::Byte: as<quint8>(a) = null ? 0 : quint8(v.toInt()); return;
    case FieldType::Short: as<qint16>(a) = null ? 0 : qint16(v.toInt()); return;
    case FieldType::UShort: as<quint16>(a) = null ? 0 : quint16(v.toInt()); return;
    case FieldType::Long: as<qint32>(a) = null ? 0 : qint32(v.toLongLong()); return;
    case FieldType::ULong: as<quint32>(a) = null ? 0 : quint32(v.toLongLong()); return;
    case FieldType::Real: as<double>(a) = null ? 0.0 : v.toDouble(); return;
    case FieldType::Decimal: {
        core::Decimal d = null ? core::Decimal() : core::Decimal::fromString(v.toString());
        as<core::Decimal>(a) = d.isValid() ? d.rounded(f.scale) : core::Decimal();
        return;
    }
    case FieldType::Date: {
        if (null) {
            as<qint32>(a) = 0;
            return;
        }
        QDate d = v.typeId() == QMetaType::QDate ? v.toDate() : QDate::fromString(v.toString().left(10), Qt::ISODate);
        if (!d.isValid() && v.typeId() == QMetaType::QDateTime)
            d = v.toDateTime().date();
        as<qint32>(a) = d.isValid() ? core::dayNumber(d) : 0;
        return;
    }
    case FieldType::Time: {
        if (null) {
            as<qint32>(a) = 0;
            return;
        }
        QTime t = v.typeId() == QMetaType::QTime ? v.toTime() : QTime::fromString(v.toString(), Qt::ISODateWithMs);
        if (!t.isValid())
            t = QTime::fromString(v.toString(), Qt::ISODate);
        as<qint32>(a) = t.isValid() ? core::clockValue(t) : 0;
        return;
    }
    case FieldType::String:
    case FieldType::CString:
    case FieldType::PString:
    case FieldType::Memo:
        as<QString>(a) = null ? QString() : core::rightTrimmed(v.toString());
        return;
    case FieldType::Blob:
        as<QByteArray>(a) = null ? QByteArray() : v.toByteArray();
        return;
    }
}

bool isBlank(const FieldDef &f, const void *a)
{
    if (isTextType(f.type))
        return core::rightTrimmed(as<QString>(a)).isEmpty();
    switch (f.type) {
    case FieldType::Byte: return as<quint8>(a) == 0;
    case FieldType::Short: return as<qint16>(a) == 0;
    case FieldType::UShort: return as<quint16>(a) == 0;
    case FieldType::Long:
    case FieldType::Date:
    case FieldType::Time: return as<qint32>(a) == 0;
    case FieldType::ULong: return as<quint32>(a) == 0;
    case FieldType::Real: return as<double>(a) == 0.0;
    case FieldType::Decimal: return as<core::Decimal>(a).isZero();
    case FieldType::Blob: return as<QByteArray>(a).isEmpty();
    default: return false;
    }
}

void clear(const FieldDef &f, void *a)
{
    fromSql(f, a, QVariant());
}

QVariant bufferValue(const FieldDef &f, const void *a)
{
    switch (f.type) {
    case FieldType::Date:
    case FieldType::Time: return as<qint32>(a);
    default: return toSql(f, a);
    }
}

} // namespace data::Internal

#include "printparts.h"

#include "platform/ui/appstate.h"

namespace goveda::printparts {

using namespace Qt::StringLiterals;
using report::Item;

QString setting(const char *name)
{
    return ui::AppState::instance().setting(QString::fromLatin1(name)).trimmed();
}

QString trimmed(const QVariant &value)
{
    return value.toString().trimmed();
}

void addSignatures(report::Band &band, const QString &office)
{
    band.add(Item::text(0, 4, u"Укупно грла:"_s))
        .add(Item::total(25, 4, report::TotalKind::Count, QString(), u"@n6"_s))
        .add(Item::text(190, 4, u"КОМИСИЈА У САСТАВУ:"_s))
        .add(Item::text(190, 14, u"1.)"_s))
        .add(Item::line(198, 18, 270, 18))
        .add(Item::field(198, 19, office, u"@s30"_s))
        .add(Item::text(190, 28, u"2.)"_s))
        .add(Item::line(198, 32, 270, 32))
        .add(Item::field(198, 33, u"NAZIVFIRME"_s, u"@s50"_s))
        .add(Item::text(190, 42, u"3.)"_s))
        .add(Item::line(198, 46, 270, 46))
        .add(Item::text(20, 24, u"М.П."_s))
        .add(Item::line(0, 36, 60, 36))
        .add(Item::field(0, 37, u"NAZIVFIRME"_s, u"@s50"_s))
        .add(Item::text(100, 24, u"М.П."_s))
        .add(Item::line(80, 36, 140, 36))
        .add(Item::field(80, 37, office, u"@s30"_s));
}

} // namespace goveda::printparts

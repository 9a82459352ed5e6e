// The origin data file's reading over the small flock
// (common/extracts/tests/flockextracts.h): every sheep of the breed and the
// office, by identifier, its sire and dam found among the sheep.

#include "families/cattle/extracts/pedigreefile.h"

#include "common/extracts/tests/flockextracts.h"
#include "platform/data/statement.h"
#include "smallherd_dict/tables/AOVCE.h"

using namespace Qt::StringLiterals;
namespace ex = common::extracts;

namespace {

using extractstest::FlockExtracts;
using extractstest::flockProfile;

// The origin data's records of the flock: the rams and the dams are sheep too.
struct FlockOriginData
{
    using GRLA = smallherd::Ovce;
    using Majke = smallherd::AOVCE;
    using BIKOVI = smallherd::AOVCE;
    using VLASNICI = smallherd::VLASNICI;
    using MESTA = smallherd::MESTA;
    using Sluzbe = smallherd::Sluzbe;
    using Rase = smallherd::Rase;
    static constexpr bool lactationDams = false;
    static const ex::ExtractProfile &profile()
    {
        static const ex::ExtractProfile p = flockProfile();
        return p;
    }
};

INSTANTIATE_TEST_SUITE_P(Engines, FlockExtracts, HB_ENGINES);

// The origin data over the flock: every sheep of the breed and the office, by identifier,
// its sire and dam found among the sheep, the dam's sire and the sire of her dam.
TEST_P(FlockExtracts, TheOriginDataReadsTheFlocksSheepTheirSiresAndDams)
{
    data::Statement s(*session, u"UPDATE {Ovce} SET O_ID = 'RS09', M_ID = 'RS03' WHERE ACS = 'RS00'"_s);
    ASSERT_TRUE(s.exec());
    cattle::extracts::PedigreeSelection selection{u"Pramenka"_s, 3};
    selection.grandparents = true;
    QStringList read;
    const data::Result r = cattle::extracts::PedigreeFileWindows<FlockOriginData>::readPedigree(
        *session, selection, [&](const cattle::extracts::PedigreeLine &l, qint64 done, qint64 total) {
            read << QStringList{l.id, l.herdBook, l.sireHerdBook, l.sireId, l.damId, l.damHerdBook, l.damSire,
                                l.granddamSire, l.status, QString::number(done) + u'/' + QString::number(total)}
                        .join(u'|');
            return true;
        });
    ASSERT_TRUE(r) << r.text().toStdString();
    EXPECT_EQ(read, (QStringList{u"RS00|5|RS09|RS09|RS03|HB-12|||Ž|1/5"_s, u"RS01|HB-10|RS09|RS09|RS00|5|RS09||Ž|2/5"_s,
                                 u"RS02||||||||Ž|3/5"_s, u"RS03|HB-12|||||||I|4/5"_s, u"RS09|HB-90|||||||Ž|5/5"_s}));
    // Another breed or office: none.
    int count = 0;
    ASSERT_TRUE(cattle::extracts::PedigreeFileWindows<FlockOriginData>::readPedigree(*session, {u"Pramenka"_s, 4},
                                                                       [&](const cattle::extracts::PedigreeLine &, qint64, qint64) {
                                                                           ++count;
                                                                           return true;
                                                                       }));
    EXPECT_EQ(count, 0);
}

} // namespace

#include "samplerows.h"

#include "krave_dict/tables/Asist.h"
#include "krave_dict/tables/BIKOVI.h"
#include "krave_dict/tables/EIPERIODI.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/Rase.h"
#include "krave_dict/tables/VLASNICI.h"

#include "platform/core/daynumber.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"

#include <functional>

namespace kravetest {

namespace {

template<class R>
bool insert(data::Session &session, const std::function<void(R &)> &fill)
{
    data::TableAccess &a = session.access<R>();
    if (!a.open())
        return false;
    R &r = session.record<R>();
    r = R();
    fill(r);
    return bool(a.insert());
}

} // namespace

bool addSampleRows(data::Session &s)
{
    using namespace krave;
    bool ok = insert<MESTA>(s, [](MESTA &m) { m.SH_MESTA = QStringLiteral("00001"); m.NAZIV = QStringLiteral("Čačak"); })
              && insert<Asist>(s, [](Asist &a) { a.SHASIST = 1; a.NAZIV = QStringLiteral("Petar Jovanović"); })
              && insert<VLASNICI>(s, [](VLASNICI &v) {
                     v.SH_VLASNIKA = QStringLiteral("0001"); v.IME = QStringLiteral("Ana Đorđević");
                     v.SH_MESTA = QStringLiteral("00001"); v.SHASIST = 1; v.GOVEDA = 1;
                 })
              && insert<VLASNICI>(s, [](VLASNICI &v) {
                     v.SH_VLASNIKA = QStringLiteral("0002"); v.IME = QStringLiteral("Bora Šćekić");
                     v.SH_MESTA = QStringLiteral("00001"); v.SHASIST = 1; v.GOVEDA = 1;
                 })
              && insert<Rase>(s, [](Rase &r) { r.RASA = QStringLiteral("HF"); })
              && insert<BIKOVI>(s, [](BIKOVI &b) { b.HB = QStringLiteral("B1"); b.RASA = QStringLiteral("HF"); });
    // The central database's report periods, so that the e-report windows open.
    for (const char *kind : {"Izlucena", "KZ", "REG", "ZL"}) {
        ok = ok && insert<EIPERIODI>(s, [kind](EIPERIODI &p) {
            p.IZVESTAJ = QString::fromLatin1(kind);
            p.GODINA = 2026;
            p.ODDATUMA = core::dayNumber(2026, 1, 1);
            p.DODATUMA = core::dayNumber(2026, 12, 31);
        });
    }
    const struct { const char *id; const char *name; const char *owner; } cows[] = {
        {"RS100000001", "Milka", "0001"}, {"RS100000002", "Cvetka", "0001"}, {"RS100000003", "Zlatka", "0002"}};
    for (const auto &c : cows) {
        ok = ok && insert<GRLA>(s, [&c](GRLA &g) {
            g.IDG = QString::fromLatin1(c.id);
            g.IME_GRLA = QString::fromLatin1(c.name);
            g.SH_VLASNIKA = QString::fromLatin1(c.owner);
            g.STATUS = QStringLiteral("Ž");
            g.RASA = QStringLiteral("HF");
            g.OTAC = QStringLiteral("B1");
        });
    }
    return ok;
}

} // namespace kravetest

#pragma once
// The owners' list layout tests' data, alike in both cattle programs: the
// organisation's head lines in the settings, a place whose name is as long as
// a place's name gets, two active cattle owners of it whose values take each
// column's whole length, and two holdings of the first. A refused row fails
// the test. Called as ASSERT_NO_FATAL_FAILURE(cattletest::addLongOwners<...>(...)).

#include "enginetest.h"

#include "platform/core/daynumber.h"
#include "platform/data/session.h"
#include "platform/ui/appstate.h"

#include <QtCore/QString>

#include <gtest/gtest.h>

namespace cattletest {

template<class MESTA, class VLASNICI, class HIDOVI>
void addLongOwners(data::Session &session, ui::AppState &state)
{
    state.setSetting(QStringLiteral("NAZIVFIRME"), QStringLiteral("Poljoprivredna stručna služba Šumadija"));
    state.setSetting(QStringLiteral("ADRESA"), QStringLiteral("Kneza Miloša 112"));
    state.setSetting(QStringLiteral("MESTO"), QStringLiteral("Kragujevac"));
    ASSERT_TRUE(datatest::insertRow<MESTA>(session, [](MESTA &m) {
        m.SH_MESTA = QStringLiteral("00001");
        m.NAZIV = QStringLiteral("Donja Šatornja Kragujevac");   // as long as a place's name gets
    }));
    const struct { const char *code, *name, *address, *email; } owners[] = {
        {"0001", "Đorđević-Šćepanović Mišo", "Vojvode Stepe Stepanovića", "poljoprivredno.gazdinstvo.djordjevic@gmail.com"},
        {"0002", "Stojanović-Petrović Milan", "Kralja Aleksandra 117/22b", "milan.stojanovic1975@gmail.com"}};
    for (const auto &o : owners)
        ASSERT_TRUE(datatest::insertRow<VLASNICI>(session, [&](VLASNICI &v) {
            v.SH_VLASNIKA = QString::fromLatin1(o.code);
            v.IME = QString::fromUtf8(o.name);
            v.JMBG = QStringLiteral("0808988715008");
            v.BPG = QStringLiteral("712345678901");
            v.SH_MESTA = QStringLiteral("00001");
            v.ADRESA = QString::fromUtf8(o.address);
            v.TELEFON1 = QStringLiteral("0641234567");
            v.TELEFON2 = QStringLiteral("0343456789");
            v.BROJUGOVORA = QStringLiteral("2023/117");
            v.DATUMUGOVORA = core::dayNumber(2023, 12, 28);
            v.EMAIL = QString::fromLatin1(o.email);
            v.GOVEDA = 1;
        }));
    for (const char *hid : {"RS0123456789", "RS0987654321"})
        ASSERT_TRUE(datatest::insertRow<HIDOVI>(session, [&](HIDOVI &h) {
            h.SH_VLASNIKA = QStringLiteral("0001");
            h.HID = QString::fromLatin1(hid);
        }));
}

} // namespace cattletest

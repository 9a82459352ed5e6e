#pragma once
// A small-ruminant program as the whole-program tests (the menu walk, every
// registered window: common/frame/tests/wholeprogram) and its screenshots open
// it, written once over the program's traits P: its name, dictionary,
// profile, frame and parts (name, dictionary(), profile(), frameDeclaration(),
// registerParts()), its tables by the family's roles (Tables) and the
// organisation's central codes (CentralCodes), the tattoo marks and breed of
// its small flock (marks, breed), the prints its windows offer without a body
// besides those of both programs (placeholders()) and its menu of the central
// registry (gooMenu), enabled as a registered organisation sees it. What
// the program's namespace gives of these, its traits declare with
// HERDBOOK_FLOCK_PROGRAM_PARTS; its wholeprogram.cpp defines
// programUnderTest() with FLOCK_PROGRAM_UNDER_TEST(its traits).

#include "common/frame/profile.h"
#include "common/frame/tests/wholeprogram/programundertest.h"
#include "families/flock/registry/tests/support/sampleflock.h"
#include "platform/ui/frame.h"
#include "platform/ui/procedureregistry.h"

#include "enginetest.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

// The members of a program's traits its namespace ns gives (the program
// Name): its name, its tables' struct (Name##Tables) and central codes, its
// menu of the central registry, dictionary, profile, frame and parts.
#define HERDBOOK_FLOCK_PROGRAM_PARTS(ns, Name)                                                                        \
    static constexpr char name[] = #Name;                                                                              \
    using Tables = ns::Name##Tables;                                                                                   \
    using CentralCodes = ns::OOOSIFRE;                                                                                 \
    static constexpr const char *gooMenu = ns::menus::kGoo;                                                            \
    static constexpr auto dictionary = &ns::dictionary;                                                                \
    static constexpr auto profile = &ns::profile;                                                                      \
    static constexpr auto frameDeclaration = &ns::frameDeclaration;                                                    \
    static constexpr auto registerParts = &ns::registerParts

namespace flockprogramtest {

// Every part registered, with the program's profile set: the shell's windows
// (version check, conversion) read it.
template<class P>
void registerEverything(ui::ProcedureRegistry &registry)
{
    common::setProfile(P::profile());
    P::registerParts(registry);
}

// The small organisation database: an assistant, the organisation's central
// row and the small flock of families/flock/registry/tests/support.
template<class P>
bool addSampleRows(data::Session &s)
{
    using T = typename P::Tables;
    using Assistant = typename T::Assistants;
    using Central = typename P::CentralCodes;
    return datatest::insertRow<Assistant>(s, [](Assistant &a) { a.SHASIST = 1; a.NAZIV = QStringLiteral("Petar Jovanović"); })
           && datatest::insertRow<Central>(s, [](Central &o) { o.IDOOO = QStringLiteral("0812"); })
           && flocktest::addSampleFlock<typename T::Offices, typename T::Places, typename T::Breeds, typename T::Owners,
                                        typename T::Animals>(s, QString::fromLatin1(P::marks), QString::fromUtf8(P::breed));
}

// What the whole-program tests know of the program.
template<class P>
programtest::ProgramUnderTest programUnderTest()
{
    programtest::ProgramUnderTest p;
    p.name = QString::fromLatin1(P::name);
    p.dictionary = P::dictionary;
    p.profile = P::profile;
    p.frame = P::frameDeclaration;
    p.registerParts = P::registerParts;
    p.registerEverything = &registerEverything<P>;
    p.addSampleRows = &addSampleRows<P>;
    p.everyItemBuilt = true;
    // Both programs' pairing check, export of refused laboratory lines, the
    // laboratory's results, the prints of all samples, two prints of the
    // pairing lists and the print of the animals not shown have no body.
    p.placeholders = {QStringLiteral("BezKontrol"),        QStringLiteral("IzvozNeuspelih"),
                      QStringLiteral("IspisAnalizakvirn"), QStringLiteral("IspisSvihKont"),
                      QStringLiteral("IspisBezRezult"),    QStringLiteral("SpisakSparenih_sve"),
                      QStringLiteral("IspisSparRekap_kv"), QStringLiteral("IspisNijeNaSmotri")};
    p.placeholders << P::placeholders();
    // As a registered organisation sees it (otherwise the GOO menu is greyed).
    p.prepareFrame = [](ui::Frame &frame) { frame.setItemEnabled(QString::fromUtf8(P::gooMenu), true); };
    // The animal form of both programs, a new animal by its tattoo and identifier.
    p.newRowForm = {QStringLiteral("BrowseOvce"), QStringLiteral("UpdateOvce"),
                    {{QStringLiteral("TETOVIR"), QStringLiteral("T9%1")}, {QStringLiteral("ACS"), QStringLiteral("RS9009%1")}}};
    return p;
}

} // namespace flockprogramtest

// Defines the whole-program tests' programUnderTest() for the program's traits P.
#define FLOCK_PROGRAM_UNDER_TEST(P)                                                                                    \
    const programtest::ProgramUnderTest &programtest::programUnderTest()                                               \
    {                                                                                                                  \
        static const ProgramUnderTest program = flockprogramtest::programUnderTest<P>();                               \
        return program;                                                                                                \
    }                                                                                                                  \
    static_assert(true, "a declaration, to be ended with a semicolon")

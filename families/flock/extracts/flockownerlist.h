/*
 * Builds one list window over the animal records that serves two procedures, a flag fixed at
 * construction choosing title, filter and print procedure. The owner comes from the session's
 * current order line while the list is being declared, and the filter then refers to it by the
 * name VLASNIK, so the caller must have brought the order line in first. Two thin subclasses bind
 * the flag, and the registration hands each of them to the generic window runner.
 */
#pragma once
// The animals of one owner line of a small ruminants' extract order, over the flock's
// shared layout: "IZVOD" lists the owner's animals that go on the extract (kept at the
// shows and on the extracts, not culled, with a herd-book number), "DOPUNA IZVODA" those
// marked for the supplement; both counted under the list, their print started from it.
// `T` names the program's record types `Animals` and `OrderLines`.

#include "platform/data/session.h"
#include "platform/ui/list/listdeclaration.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/procedureregistry.h"

namespace flock::extracts {

template<class T>
class FlockOwnerList : public ui::ListWindow
{
public:
    FlockOwnerList(const ui::ProcedureCall &call, bool supplement) : ListWindow(call), m_supplement(supplement) {}

protected:
    void declare(ui::ListDeclaration &declaration) override
    {
        using namespace Qt::StringLiterals;
        using A = typename T::Animals;
        using F = typename A::F;
        // Read once, when the list is declared: a later move to another order line does not change
        // the owner shown here.
        m_owner = this->session()->template record<typename T::OrderLines>().SH_VLASNIKA.trimmed();
        // Qualifies field names for the expressions below: a prefix ABC gives ABC:SH_VLASNIKA.
        const QString p = QString::fromLatin1(A::def().prefix) + u':';
        ui::ListOf<A> d;
        d.title = m_supplement ? u"DOPUNA IZVODA"_s : u"IZVOD"_s;
        // The filter compares with this bound name rather than with the owner's text pasted into
        // it, so a quote inside the text cannot break the expression. The lambda holds this
        // window's pointer and must not outlive it.
        d.value(u"VLASNIK"_s, [this] { return m_owner; });
        // The supplement tests only the owner and FLAG1: a culled animal, or one without an HB
        // number, is still listed there once it is marked.
        d.filter = m_supplement ? p + u"SH_VLASNIKA = VLASNIK AND "_s + p + u"FLAG1 = 1"_s
                                : p + u"SH_VLASNIKA = VLASNIK AND ("_s + p + u"IzbaciSaSmotre=0 and "_s + p
                                      + u"DatumIzl=0 and "_s + p + u"HB<>'' and "_s + p + u"IzbaciSaIzvoda=0)"_s;
        d.order(u"&1) SMOTRA"_s, A::Key::PO_SMOTRI).locatorField = F::POL.index;
        d.order(u"2) TETOVIR"_s, A::Key::PO_VL_TET).locatorField = F::TETOVIR.index;
        d.order(u"3) ID"_s, A::Key::PO_VL_ACS).locatorField = F::ACS.index;
        d.column(u"TETOVIR"_s, F::TETOVIR, u"@s12"_s);
        d.column(u"ID"_s, F::ACS, u"@s20"_s);
        d.column(u"KLJUC"_s, F::KLJUC, u"@n-14"_s);
        d.column(u"DATUM"_s, F::DATUM, u"@d5"_s);
        d.column(u"POL"_s, F::POL, u"@s1"_s);
        d.column(u"RASA"_s, F::RASA, u"@s25"_s);
        d.column(u"DEO"_s, F::DEO, u"@s1"_s);
        d.column(u"HB"_s, F::HB, u"@s13"_s);
        d.column(u"TETOVIR M"_s, F::TETOVIR_M, u"@s15"_s);
        d.column(u"TETOVIR O"_s, F::TETOVIR_O, u"@s15"_s);
        // Both show columns carry the same group text. It also tells this second DATUM, the
        // show's, from the animal's own DATUM above.
        d.column(u"Red.br"_s, F::RBNASMOTRI, u"@n6"_s).group = u"S M O T R A"_s;
        d.column(u"DATUM"_s, F::DATUMSMOTRE, u"@d5b"_s).group = u"S M O T R A"_s;
        // Runs over the columns declared so far, so a new column belongs above this loop or it
        // keeps its default.
        for (ui::ListColumn &c : d.columns)
            c.editable = false;
        // With prefix ABC, POL becomes UPPER(ABC:POL). The lambda refers to the local prefix and
        // is usable only inside this method.
        const auto upper = [&p](const QString &field) { return u"UPPER("_s + p + field + u')'; };
        d.query(u"IzvodPoNalogu"_s, {{u"POL"_s, upper(u"POL"_s), u"@s1"_s},
                                     {u"RASA"_s, upper(u"RASA"_s), u"@s25"_s},
                                     {u"DEO"_s, upper(u"DEO"_s), u"@s1"_s},
                                     {u"KLJUC"_s, upper(u"KLJUC"_s), u"@n-14"_s},
                                     {u"HB"_s, upper(u"HB"_s), u"@s13"_s},
                                     {u"TETOVIR_M"_s, upper(u"TETOVIR_M"_s), u"@s15"_s},
                                     {u"TETOVIR_O"_s, upper(u"TETOVIR_O"_s), u"@s15"_s},
                                     {u"Red.br. na smotri"_s, upper(u"RBnaSmotri"_s), u"@n6"_s}});
        d.total(u"BROJGRLA"_s, ui::ListTotal::Count).caption = u"Grla:"_s;
        d.showTotals(u"@n-14"_s, QString(), false);
        d.action({.name = u"print"_s, .text = u"&ISPIS (sa opcijom slanja)"_s,
                  .procedure = m_supplement ? u"IspisDopunaNalog"_s : u"IspisIzvodaNalog"_s, .withCurrentRow = true});
        declaration = d;
    }

private:
    bool m_supplement;
    // Empty until declare() fills it.
    QString m_owner;
};

namespace flockownerlist {

template<class T>
class Extract : public FlockOwnerList<T>
{
public:
    explicit Extract(const ui::ProcedureCall &call) : FlockOwnerList<T>(call, false) {}
};

template<class T>
class Supplement : public FlockOwnerList<T>
{
public:
    explicit Supplement(const ui::ProcedureCall &call) : FlockOwnerList<T>(call, true) {}
};

} // namespace flockownerlist

// IzvodPoNalogu and DopunaPoNalogu, on the caller's session (its current order line).
template<class T>
void registerFlockOwnerLists(ui::ProcedureRegistry &registry)
{
    using namespace Qt::StringLiterals;
    // Both registrations need the caller's session, since declare() takes the owner from that
    // session's order line record.
    registry.add(u"IzvodPoNalogu"_s, ui::ProcedureKind::ListWindow, ui::SessionUse::CallersSession,
                 &ui::ListWindow::run<flockownerlist::Extract<T>>);
    registry.add(u"DopunaPoNalogu"_s, ui::ProcedureKind::ListWindow, ui::SessionUse::CallersSession,
                 &ui::ListWindow::run<flockownerlist::Supplement<T>>);
}

} // namespace flock::extracts

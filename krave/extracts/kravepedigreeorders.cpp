/*
 * Sets up the pedigree-order windows on this program's tables and adds a procedure that runs the
 * certificate window over the animals of one order. The record type gives the shared window
 * templates their tables, lookups, profile and transfer list. The certificate procedure takes the
 * order from the caller's session and lets the window fetch the identifiers through a callback.
 */
#include "kravepedigreeorders.h"
#include "certificaterun.h"

#include "families/cattle/extracts/extractfills.h"
#include "families/cattle/extracts/extractlists.h"
#include "families/cattle/extracts/extractrecords.h"
#include "common/extracts/pedigreetransfer.h"
#include "krave/herdbook/kraveextractprofile.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/YYZL.h"
#include "krave_dict/tables/ZLaktac.h"
#include "krave_dict/tables/PEDN.h"
#include "krave_dict/tables/PEDS.h"
#include "krave_dict/tables/Rase.h"
#include "krave_dict/tables/VLASNICI.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/ui/procedureregistry.h"

#include <QtWidgets/QDialog>

using namespace Qt::StringLiterals;

namespace krave::extracts {

namespace {

// Krave's tables: the closed lactations go with the animals.
struct KravePedigreeOrders : cattle::PedigreeOrderRecords<PEDN, PEDS, GRLA, VLASNICI, Rase>
{
    static common::extracts::PedigreeOrderLook look()
    {
        common::extracts::PedigreeOrderLook l;
        l.animalPicker = cattle::pedigreeAnimalPicker();
        return l;
    }
    static ui::FieldLookup breedLookup() { return cattle::pedigreeBreedLookup<Rase>(); }
    static const common::extracts::PedigreeTransferTables &transferTables() { return pedigreeTransferTables(); }
    static const common::extracts::ExtractProfile &profile() { return herdbook::extractProfile(); }
};

} // namespace

const common::extracts::PedigreeTransferTables &pedigreeTransferTables()
{
    using common::extracts::columnOf;
    using common::extracts::labelOf;
    // The cattle layout's hand-over, and the closed lactations with it.
    static const common::extracts::PedigreeTransferTables tables = [] {
        // Held by value, so the append below extends this copy and not the list of the cattle
        // layout. The static initialiser runs once, at the first call; later calls return the same
        // object.
        common::extracts::PedigreeTransferTables t = cattle::pedigreeTransferTables();
        t.copies.append({labelOf(ZLaktac::def()), labelOf(YYZL::def()), columnOf(ZLaktac::def(), ZLaktac::Field::IDG)});
        return t;
    }();
    return tables;
}

void registerPedigreeOrders(ui::ProcedureRegistry &registry)
{
    using ui::ProcedureKind;
    using ui::SessionUse;
    common::extracts::registerPedigreeOrderWindows<KravePedigreeOrders>(registry);
    registry.add(u"IspisMLPED_pdf"_s, ProcedureKind::PlainWindow, SessionUse::CallersSession,
                 [](const ui::ProcedureCall &call) {
                     // The current PEDN record of the caller's session picks the order, so it must
                     // be in place before the call. The number is copied here, and a later change
                     // of that record does not alter the run.
                     const quint32 order = call.session->record<PEDN>().BROJ;
                     data::Session &s = *call.session;
                     CertificateRunWindow window(
                         s, u"IspisMLPED_pdf"_s, u"U FOLDERU MLIST BIĆE KREIRANI MATIČNI LISTOVI ZA IZABRANOG VLASNIKA."_s,
                         [&s, order](int, int, QStringList *ids) {
                             // With BROJ 12 in the record, this picks the PEDS rows of order 12 in
                             // the sequence of RB. An order without rows leaves the list as it was
                             // and still returns success.
                             data::Statement st(s, u"SELECT ID FROM {PEDS} WHERE BROJ = :o ORDER BY RB"_s);
                             st.bind(u"o"_s, order);
                             const data::Result r = st.exec();
                             while (r && st.next())
                                 *ids << st.value(0).toString().trimmed();
                             // The loop ends alike after the last row and on a failed read, so the
                             // read result tells the two apart. A failed execution skips the loop
                             // and returns its own error.
                             return r ? st.readResult() : r;
                         },
                         false, call.caller);
                     // Any dialog result other than Accepted is reported to the caller as
                     // cancelled.
                     return window.exec() == QDialog::Accepted ? ui::ResponseCode::Completed
                                                               : ui::ResponseCode::Cancelled;
                 });
}

} // namespace krave::extracts

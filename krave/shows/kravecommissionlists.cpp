/*
 * Supplies the breed groups, list variants and hooks from which the shared commission-record
 * templates build Krave's lists. A chosen breed is turned into a group by commissionGroup, and
 * scope and group together pick one entry of a fixed table of variants, which names the list, its
 * title and its prints. KraveCommissionLists hands these to the templates as static members, and
 * registerCommissionLists enters the result in the procedure registry. The current selection is
 * the one piece of changing state: it is kept by the shared code under this type and reached
 * through the two accessors.
 */
#include "kravecommissionlists.h"

#include "commissionprints.h"
#include "showpdfruns.h"

#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/Rase.h"
#include "krave_dict/tables/SMOTRAS.h"
#include "krave_dict/tables/Sluzbe.h"
#include "krave_dict/tables/VLASNICI.h"

#include "families/cattle/shows/commissionlines.h"
#include "families/cattle/shows/showrecords.h"
#include "common/shows/showyear.h"
#include "platform/core/picture.h"
#include "platform/data/fieldvalue.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/appstate.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/windowcontroller.h"

#include <QtWidgets/QFormLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

namespace krave {

// Declared ahead because the two accessors below use the type as a template argument before its
// definition further down.
struct KraveCommissionLists;

// Returns a copy, so changes a caller makes to it have no effect until they are handed back
// through setCommissionSelection.
CommissionSelection commissionSelection()
{
    return cattle::shows::commissionSelectionOf<KraveCommissionLists>();
}

// Replaces the whole selection through the reference the shared code returns; a caller that wants
// to change one part reads the selection first.
void setCommissionSelection(const CommissionSelection &selection)
{
    cattle::shows::commissionSelectionOf<KraveCommissionLists>() = selection;
}

// Compares whole codes after trimming and raising the case: " rhf " gives "HF", and "HFX" gives an
// empty group. Both the full and the three-letter forms are listed, so a breed that has been
// through storedBreed, such as "BRO" from "BROWN", still finds its group.
QString commissionGroup(const QString &breed)
{
    const QString b = breed.trimmed().toUpper();
    if (b == QStringLiteral("HF") || b == QStringLiteral("RHF"))
        return QStringLiteral("HF");
    if (b == QStringLiteral("SIM"))
        return QStringLiteral("SIM");
    if (b == QStringLiteral("BS") || b == QStringLiteral("BRO") || b == QStringLiteral("B") || b == QStringLiteral("BROWN"))
        return QStringLiteral("BS");
    if (b == QStringLiteral("MEL") || b == QStringLiteral("MELEZ"))
        return QStringLiteral("MEL");
    return QString();
}

// Trimming comes before the cut, so a leading blank does not use up one of the three places: "
// SIM" gives "SIM" and not " SI". The case is left as it was given.
QString storedBreed(const QString &breed)
{
    return breed.trimmed().left(3);
}

// Builds the four groups for each of the two scopes, with the names put together from the parts.
// Group "HF" for a holding gives "KomisijskiHF_V", "IspisKomisijskiHF_V" and "SmotraML2PDF_V"; for
// a regional organisation the same names come without "_V". The title is the same in both scopes.
QList<CommissionVariant> commissionVariants()
{
    using S = CommissionScope;
    const QList<std::pair<QString, QString>> groups{{QStringLiteral("SIM"), QStringLiteral("KOMISIJSKI ZAPISNIK (SIM)")},
                                                    {QStringLiteral("BS"), QStringLiteral("KOMISIJSKI ZAPISNIK (BS)")},
                                                    {QStringLiteral("HF"), QStringLiteral("KOMISIJSKI ZAPISNIK HF")},
                                                    {QStringLiteral("MEL"), QStringLiteral("KOMISIJSKI ZAPISNIK (MELEZI)")}};
    QList<CommissionVariant> out;
    for (const S scope : {S::Holding, S::Regional}) {
        const QString suffix = scope == S::Holding ? QStringLiteral("_V") : QString();
        for (const auto &[group, title] : groups)
            out.append({scope, group, QStringLiteral("Komisijski") + group + suffix, title,
                        QStringLiteral("IspisKomisijski") + group + suffix, QStringLiteral("SmotraML2PDF") + suffix});
    }
    return out;
}

// The list is built on the first call and never changed afterwards, so the returned pointer stays
// valid for the rest of the run and must not be deleted. An empty or unknown group gives null.
const CommissionVariant *commissionVariant(CommissionScope scope, const QString &group)
{
    static const QList<CommissionVariant> all = commissionVariants();
    for (const CommissionVariant &v : all)
        if (v.scope == scope && v.group == group)
            return &v;
    return nullptr;
}

// Krave's commission records: per breed group.
struct KraveCommissionLists : cattle::CommissionRecords<SMOTRAS, GRLA, VLASNICI, MESTA, Sluzbe, Rase>
{
    static QString defaultBreed() { return QStringLiteral("HF"); }
    static constexpr bool buttonIcons = true;
    static QList<CommissionVariant> variants() { return commissionVariants(); }
    // Passes on the null of commissionVariant when the selected breed belongs to no group.
    static const CommissionVariant *variantFor(CommissionScope scope, const CommissionSelection &sel)
    {
        return commissionVariant(scope, commissionGroup(sel.breed));
    }
    // The qualifier reaches the free function; the bare name would call this member again without
    // end.
    static QString storedBreed(const QString &breed) { return krave::storedBreed(breed); }
    // A variant with two scores gets "TG" and "V"; the others get "O", "F", "M" and "V". "TG" and
    // "O" are two headers over the same field, OKVIR.
    static void scoreColumns(ui::ListOf<SMOTRAS> &d, const CommissionVariant &variant)
    {
        using F = SMOTRAS::F;
        const QString scores = QStringLiteral("@n3.1B");
        d.column(variant.twoScores() ? QStringLiteral("TG") : QStringLiteral("O"), F::OKVIR, scores);
        if (!variant.twoScores()) {
            d.column(QStringLiteral("F"), F::FORMA, scores);
            d.column(QStringLiteral("M"), F::MUSKULOZ, scores);
        }
        d.column(QStringLiteral("V"), F::VIME, scores);
    }
    static void lineColumns(ui::ListOf<SMOTRAS> &d, const CommissionVariant &variant, const CommissionSelection &sel)
    {
        // The shared columns must be in place before the loop, which finds its three by header
        // text. If a header is changed there, its column loses the centring without any error.
        cattle::commissionLines<KraveCommissionLists>(d, variant, sel);
        d.tip = QStringLiteral("Browsing the SMOTRAS file");
        for (ui::ListColumn &c : d.columns)   // the birth day, the breed and the class centred
            if (c.header == QStringLiteral("DATUM") || c.header == QStringLiteral("RASA") || c.header == QStringLiteral("KLASA"))
                c.alignment = Qt::AlignHCenter | Qt::AlignVCenter;
    }
    // "&Close" and "&Help" are Esc's and the frame's toolbar's.
    static void standardButtons(ui::ListDeclaration &d)
    {
        d.closeButtonShown = false;
        d.helpButtonShown = false;
    }
    static ui::ResponseCode print(data::Session &session, const CommissionVariant &variant, const CommissionSelection &sel,
                                  const QString &query, QWidget *caller)
    {
        return printCommissionRecord(session, variant, sel, query, caller);
    }
    static ui::ResponseCode runPdfs(data::Session &session, const CommissionVariant &variant, const CommissionSelection &sel,
                                    const QString &query, QWidget *caller)
    {
        // Only the scope of the variant is passed on; the breed reaches the run through the
        // selection.
        return runShowPdfs(session, variant.scope, sel, query, caller);
    }
};

void registerCommissionLists(ui::ProcedureRegistry &r)
{
    cattle::shows::registerCommissionLists<KraveCommissionLists>(r);
}

} // namespace krave

#pragma once
// The animals of one owner: the register "EVIDENCIJA GRLA PO VLASNICIMA"
// (BrowseGRLAByGRL:Po_Vlasniku), the hub from which everything about one of
// the owner's animals is reached, and the plain view of the same name
// (VidiGrlaVlasnika): one list class over the shared owner's-animals window,
// each with its own columns, colours and buttons. The print of the owner's
// animals (IspisGrla_Vlasnik), the animal's note (NapomenaZaGrlo, UpdateRNAP)
// and the numbered text sets of the selection report (BrowsePIzvest,
// UpdatePIZVEST).

#include "common/owners/owneranimalswindow.h"
#include "families/cattle/registry/animalnotes.h"
#include "goveda_dict/tables/GRLA.h"
#include "goveda_dict/tables/RNAP.h"

#include "platform/data/error.h"
#include "platform/ui/form/formwindow.h"

#include <memory>

class QSpinBox;
class QWidget;

namespace data { class Session; }
namespace report {
class ReportController;
struct ReportRequest;
} // namespace report

namespace goveda {

// The last calving of each of the owner's animals from the calvings, in one
// statement; an animal without a calving gets 0.
data::Result refreshLastCalving(data::Session &session, const QString &owner);

class OwnerAnimals : public common::OwnerAnimalsWindow
{
    Q_OBJECT
public:
    enum class Kind { Register, View };
    OwnerAnimals(const ui::ProcedureCall &call, Kind kind);

    // "Ukupno grla:", "Ukupno akt.", "Izl.", "Krava:", "Junica:" (the register).
    using OwnerAnimalsWindow::counters;
    // The number of the selection report's text set ("ODABIR"); shown with it for a male only.
    QSpinBox *textSetBox() const { return m_textSet; }

protected:
    void declare(ui::ListDeclaration &declaration) override;
    int startup() override;

private:
    void declareRegister(ui::ListDeclaration &d);
    void declareView(ui::ListDeclaration &d);
    bool currentIsMale() const;
    void updateTextSet();

    Kind m_kind;
    QSpinBox *m_textSet = nullptr;
};

// Reads the text set `number` into the session's PIZVEST buffer (the number
// kept in it when there is no such set); false when there is none.
bool loadTextSet(data::Session &session, int number);

// The print of the owner's active animals (the session's VLASNICI and MESTA),
// in one of its six orders, narrowed by a list's query.
class OwnerAnimalsPrint
{
public:
    static QStringList orders();
    OwnerAnimalsPrint(data::Session &session, const QString &order, const QString &query, qint32 today);
    ~OwnerAnimalsPrint();
    OwnerAnimalsPrint(const OwnerAnimalsPrint &) = delete;
    OwnerAnimalsPrint &operator=(const OwnerAnimalsPrint &) = delete;

    report::ReportController &controller();
    report::ReportRequest &request();

private:
    struct Private;
    std::unique_ptr<Private> d;
};

class UpdateRNAP : public cattle::AnimalNoteForm<RNAP, GRLA>
{
    Q_OBJECT
public:
    explicit UpdateRNAP(const ui::ProcedureCall &call) : AnimalNoteForm(call, cattle::AnimalNoteEntry::Memo) {}
};

ui::ListDeclaration textSetsDeclaration();

} // namespace goveda

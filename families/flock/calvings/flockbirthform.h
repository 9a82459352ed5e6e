#pragma once
// The birth form of a small ruminant's register (a lamb, a kid), in two modes:
// Register, one row of the register with its dam, sire and owner looked up
// and picked; Dam, the same form for one dam (the caller's animal), which
// enters a litter young after young. Both check an OK through the birth-row
// rules (flockbirthrules.h) and save through FlockBirthSave.
//
// A program declares it over its record types by a traits struct `R`:
//
//     struct BirthRecords {
//         using Births = PJAG; using Dams = Ovce; using Sires = AOVCE; using Young = OvceAlias;
//         using Breeds = Rase; using Owners = VLASNICI;
//         static const flock::FlockBirthProfile &profile();
//         static flock::FlockBirthTables tables();
//         static const flock::FlockBirthWords &words();
//     };
//     using BirthForm = flock::FlockBirthForm<BirthRecords>;
//
// The record types are the small ruminants' register layout, whose field
// names both the births and the animals keep in every program: the form is
// compiled once (FlockBirthFormBase, flockbirthform.cpp) over the tables'
// declarations and reads the records by those names; FlockBirthForm only
// names the program's tables and gives its typed record.

#include "flockbirthsave.h"
#include "flockbirthwords.h"
#include "families/flock/calvings/kinship.h"

#include "platform/ui/form/formwindow.h"

#include <memory>

class QCheckBox;
class QLabel;

namespace data {
class TableAccess;
}

namespace flock {

class FlockNamedRow;
class FlockNamedBuffer;

// An animal's pedigree tattoos as the kinship check compares them.
template<class Animal>
flock::KinshipPedigree flockPedigree(const Animal &r)
{
    return {r.TETOVIR_O, r.TETOVIR_M, r.OO, r.OM, r.MO, r.MM, r.OOO, r.OOM, r.OMO, r.OMM, r.MOO, r.MOM, r.MMO, r.MMM};
}

namespace Internal {
QString clipRight(const QString &text);
// A message with the single OK button, after a beep when asked.
void tellBirth(const QString &text, bool beep, QWidget *parent);
// Each match as a warning under `caption`.
void warnKinship(const QList<flock::KinshipMatch> &matches, const QString &caption, QWidget *parent);
// A young gone from the flock (died, culled, slaughtered).
bool outOfFlock(const QString &use);
void beepTwice();
// The first animal of the owner and tattoo in the buffer, by a key that
// begins with them (a program's key may go on with the identifier).
bool firstOfOwnerTattoo(data::TableAccess &animals, int key);
// The run's shift of the service proposals: the profile's setting, or flockStartupShift().
int runShift(const FlockBirthProfile &profile);
// An animal's pedigree tattoos, read by their names.
flock::KinshipPedigree pedigreeOf(const FlockNamedRow &animal);
// The write of the birth row in `birth`: its row identifier, young, dam and day.
FlockBirthWrite birthWriteOf(const FlockNamedRow &birth, bool insert);
} // namespace Internal

// The program's tables the birth form reads and its declarations.
struct FlockBirthFormTables
{
    const data::TableDef *births;
    const data::TableDef *dams;
    const data::TableDef *sires;
    const data::TableDef *young;
    const data::TableDef *breeds;
    const data::TableDef *owners;
    const FlockBirthProfile &(*profile)();
    FlockBirthTables (*tables)();
    const FlockBirthWords &(*words)();
};

class FlockBirthFormBase : public ui::FormWindow
{
public:
    enum class Mode { Register, Dam };
    FlockBirthFormBase(const ui::ProcedureCall &call, Mode mode, const FlockBirthFormTables &tables);
    ~FlockBirthFormBase() override;

    QCheckBox *yearlingBox() const { return m_yearling; }
    bool yearlingShown() const { return m_yearlingShown; }
    // The ordinal of the young being entered while a litter is entered, else 0.
    int lambOfLitter() const { return m_litterPending ? m_count + 1 : 0; }

protected:
    void declare() override;
    void primeRecord() override;
    void onRefresh() override;
    void afterOpen() override;
    void onLookupCancelled(ui::FormField &field) override;
    void onLookupPicked(ui::FormField &field) override;
    void okPressed() override;
    bool validate() override;
    bool save() override;

private:
    const FlockBirthProfile &profile() const { return m_tables.profile(); }
    const FlockBirthWords &words() const { return m_tables.words(); }
    FlockNamedRow row() const;
    FlockNamedRow dam() const;
    FlockNamedRow sire() const;
    FlockNamedRow buffered(const data::TableDef &table) const;
    int birthField(const char *name) const;
    ui::FormField *at(const char *name) const;
    void reload(std::initializer_list<const char *> fields) const;
    bool damMode() const { return m_mode == Mode::Dam; }
    bool keys() const { return profile().parentKeys; }
    bool ownerAccepted();
    bool birthDayAccepted();
    bool sireTattooAccepted(ui::FormField &field);
    void pickSireByTattoo();
    void yearlingRule();
    void checkKinship();
    void showKinship();
    bool readSireById();
    bool readSireByTattoo(const QString &owner);
    void primeFromDam();
    void takeSire();

    Mode m_mode;
    FlockBirthFormTables m_tables;
    QCheckBox *m_yearling = nullptr;
    ui::FormField *m_yearlingField = nullptr;
    QLabel *m_litterLabel = nullptr;
    ui::FormField *m_litterField = nullptr;
    int m_count = 0;
    bool m_litterPending = false;
    bool m_yearlingShown = false;
    bool m_kinshipShown = false;
    std::unique_ptr<FlockNamedBuffer> m_previousLamb;
};

template<class R>
class FlockBirthForm : public FlockBirthFormBase
{
public:
    using Births = typename R::Births;

    FlockBirthForm(const ui::ProcedureCall &call, Mode mode)
        : FlockBirthFormBase(call, mode,
                             {&Births::def(), &R::Dams::def(), &R::Sires::def(), &R::Young::def(), &R::Breeds::def(),
                              &R::Owners::def(), &R::profile, &R::tables, &R::words})
    {
    }

    Births &record() const { return FormWindow::record<Births>(); }
    template<class Other> Other &record() const { return FormWindow::record<Other>(); }
};

} // namespace flock

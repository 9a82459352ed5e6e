#pragma once
// A form whose record carries a pedigree of three generations under the same
// field names (the bulls' register, the ancestors outside the register): the
// sire with his parents (OO, OM) beside him, then the dam with hers (MO, MM),
// each a block of five rows under its columns' headings on the pedigree's tab.

#include "platform/ui/form/formfield.h"
#include "platform/ui/form/formwindow.h"

#include <QtGui/QPalette>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QLabel>

namespace goveda {

template<class Record>
class PedigreeForm : public ui::FormOf<Record>
{
public:
    using ui::FormOf<Record>::FormOf;

protected:
    using F = typename Record::F;
    using R = data::FieldRef<Record>;

    // Declares the pedigree on the current tab: two blocks, the sire with his
    // sire (OO) and dam (OM) beside him, then the dam with hers (MO, MM); a
    // row for each of identifier, herd-book number, name, breed and birth.
    void pedigree()
    {
        struct Block { R id, hb, name, breed, born; };
        struct Line { const char *who; Block blocks[3]; const char *heads[2]; };
        const Line lines[] = {
            {"OTAC",
             {{F::OTAC_ID, F::OTAC_HB, F::OTAC_IME, F::OTAC_RASA, F::OTAC_DATUMR},
              {F::OO_ID, F::OO_HB, F::OO_IME, F::OO_RASA, F::OO_DATUMR},
              {F::OM_ID, F::OM_HB, F::OM_IME, F::OM_RASA, F::OM_DATUMR}},
             {"OO", "OM"}},
            {"MAJKA",
             {{F::MAJKA_ID, F::MAJKA_HB, F::MAJKA_IME, F::MAJKA_RASA, F::MAJKA_DATUMR},
              {F::MO_ID, F::MO_HB, F::MO_IME, F::MO_RASA, F::MO_DATUMR},
              {F::MM_ID, F::MM_HB, F::MM_IME, F::MM_RASA, F::MM_DATUMR}},
             {"MO", "MM"}},
        };
        for (const Line &line : lines) {
            Grid grid;
            // The headings' row stands as the fields' rows do: a heading for
            // each column, the first one blank under the prompts' column.
            for (const char *text : {"", line.heads[0], line.heads[1]}) {
                auto *label = new QLabel(QString::fromLatin1(text));
                // A heading reads the same in view mode, where its row is disabled.
                QPalette palette = label->palette();
                palette.setColor(QPalette::Disabled, QPalette::WindowText,
                                 palette.color(QPalette::Active, QPalette::WindowText));
                label->setPalette(palette);
                grid.heads << label;
                if (grid.headFields.isEmpty())
                    grid.headFields << &this->addControl(label, QStringLiteral(" "));
                else
                    grid.headFields << &this->addControl(label).inRowOf(*grid.headFields.first());
            }
            const QString who = QString::fromLatin1(line.who);
            const auto add = [&](const QString &what, R Block::*field, const QString &picture, bool date) {
                QList<ui::FormField *> row;
                for (int k = 0; k < 3; ++k) {
                    const R ref = line.blocks[k].*field;
                    // The dam's identifier holds 14 characters, the others 20.
                    const QString shown = ref.index == F::MAJKA_ID.index ? QStringLiteral("@s14") : picture;
                    const QString prompt = k == 0 ? who + u' ' + what : QString();
                    ui::FormField &f = date ? this->date(prompt, ref, shown) : this->entry(prompt, ref, shown);
                    if (k > 0)
                        f.inRowOf(*row.first());
                    row << &f;
                }
                grid.rows << row;
            };
            add(QStringLiteral("ID:"), &Block::id, QStringLiteral("@s20"), false);
            add(QStringLiteral("HB:"), &Block::hb, QStringLiteral("@s15"), false);
            add(QStringLiteral("IME:"), &Block::name, QStringLiteral("@s30"), false);
            add(QStringLiteral("RASA:"), &Block::breed, QStringLiteral("@s19"), false);
            add(QStringLiteral("DATUM:"), &Block::born, QStringLiteral("@d5b"), true);
            m_grids << grid;
        }
    }

    // The pedigree's cells as wide as the widest of their column, so that the
    // three columns of a block stand under their headings; set before the
    // window takes its size.
    int startup() override
    {
        if (const int r = ui::FormOf<Record>::startup(); r != 0)
            return r;
        for (Grid &g : m_grids) {
            for (const QList<ui::FormField *> &row : g.rows)
                for (int k = 0; k < 3; ++k)
                    g.widths[k] = qMax(g.widths[k], cellWidth(row[k]));
            for (const QList<ui::FormField *> &row : g.rows)
                for (int k = 0; k < 3; ++k)
                    row[k]->widget()->setFixedWidth(entryWidth(row[k]) + g.widths[k] - cellWidth(row[k]));
            for (int k = 0; k < 3; ++k)
                g.heads[k]->setFixedWidth(g.widths[k]);
        }
        return 0;
    }

    // Each heading's text over its column's entries: the window keeps room
    // for the focus marker left of each entry, none left of a heading.
    void afterOpen() override
    {
        ui::FormOf<Record>::afterOpen();
        const auto left = [](ui::FormField *f) {
            const QLayout *l = f->row()->layout();
            return l ? l->contentsMargins().left() : 0;
        };
        for (const Grid &g : std::as_const(m_grids)) {
            int shift = 0;
            for (int k = 0; k < 3; ++k) {
                shift += left(g.rows.first()[k]) - left(g.headFields[k]);
                g.heads[k]->setIndent(qMax(0, shift));
            }
        }
    }

private:
    struct Grid
    {
        QList<QLabel *> heads;
        QList<ui::FormField *> headFields;
        QList<QList<ui::FormField *>> rows;
        int widths[3] = {0, 0, 0};
    };

    // An entry as wide as the window lays it out: its picture's widest.
    static int entryWidth(ui::FormField *f)
    {
        const QWidget *w = f->widget();
        return w->maximumWidth() < QWIDGETSIZE_MAX ? w->maximumWidth() : w->sizeHint().width();
    }
    // A cell is the entry with its calendar button.
    static int cellWidth(ui::FormField *f)
    {
        int width = entryWidth(f);
        if (QAbstractButton *b = f->calendarButton())
            width += f->row()->layout()->spacing() + b->sizeHint().width();
        return width;
    }

    QList<Grid> m_grids;
};

} // namespace goveda

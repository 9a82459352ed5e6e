/*
 * Rewrites the breed code RHF to HF in three tables through a fixed list of SQL updates. The
 * tables are checked first, then the updates run in order inside one transaction, with an optional
 * callback told before each of them.
 */
#include "breedmerge.h"

#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/Promene.h"
#include "krave_dict/tables/ZLaktac.h"

#include "platform/data/exec.h"
#include "platform/data/opentables.h"
#include "platform/data/session.h"

namespace krave {

// A second run finds no RHF rows left, so its updates match nothing and the breed notes of the
// first run stay.
data::Result mergeRedHolsteins(data::Session &session, const std::function<void(int)> &step)
{
    if (data::Result r = data::checkTableList(session, {&GRLA::def(), &ZLaktac::def(), &Promene::def()}); !r)
        return r;
    // The note is written before the breed changes, so it marks exactly the former RHF animals.
    const char *const statements[] = {
        "UPDATE {GRLA} SET NAPOMRASA = 'RHF' WHERE RASA = 'RHF'",
        "UPDATE {GRLA} SET RASA = 'HF' WHERE RASA = 'RHF'",
        "UPDATE {ZLaktac} SET RASA = 'HF' WHERE RASA = 'RHF'",
        "UPDATE {Promene} SET RASA = 'HF' WHERE RASA = 'RHF'",
    };
    return data::Transaction::run(session, [&]() -> data::Result {
        for (int i = 0; i < 4; ++i) {
            // The callback gets the zero-based index, 0 to 3, before the statement runs, so it
            // equals the number already done. The test is needed because calling an empty
            // std::function throws.
            if (step)
                step(i);
            // The step mark counts from one: a failure at i = 2, the ZLaktac update, reads "#3 "
            // and then the engine's text. Code and SQL state are passed on unchanged.
            if (data::Result r = data::exec(session, QString::fromLatin1(statements[i])); !r)
                return data::Error(r.code(), QStringLiteral("#%1 ").arg(i + 1) + r.text(), r.error().sqlState());
        }
        return {};
    });
}

} // namespace krave

/*
 * Spreads the nine characters of a transfer code over an eleven-character code and reads them back
 * through the same position table. issuedCode fills the two places left over with check digits;
 * issuedCodeChecks extracts the nine, builds the code anew and compares, so both directions must
 * share kPositions. The last two functions read a three-digit number out of a code.
 */
#include "transfercode.h"

namespace common {

namespace {

// Where each of the nine characters of the transfer code stands in the code
// shown to the user; positions 5 and 8 hold the check digits.
constexpr int kPositions[9] = {1, 3, 6, 7, 9, 10, 0, 2, 4};
constexpr int kCheck1 = 5;
constexpr int kCheck2 = 8;

QChar checkDigit(const QString &code, int weight)
{
    int sum = 0;
    for (int i = 0; i < code.size(); ++i)
        sum += code.at(i).digitValue() * (i % 2 ? weight : 1);
    // A character that is no digit counts as -1, so the sum can be negative; adding 10 before the
    // second remainder keeps the result within 0 to 9.
    return QChar(QLatin1Char(char('0' + (sum % 10 + 10) % 10)));
}

} // namespace

QString issuedCode(const QString &transferCode)
{
    const QString code = transferCode.trimmed().leftJustified(9, QLatin1Char('0'), true);
    QString out(11, QLatin1Char('0'));
    for (int i = 0; i < 9; ++i)
        out[kPositions[i]] = code.at(i);
    // For 123456789 the even indices add up to 25 and the odd ones to 20: weight 3 gives 85,
    // weight 7 gives 165, so both check digits are 5 and the code is 71829534556.
    out[kCheck1] = checkDigit(code, 3);
    out[kCheck2] = checkDigit(code, 7);
    return out;
}

QString transferCodeOf(const QString &typedCode)
{
    const QString typed = typedCode.trimmed();
    if (typed.size() < 11)
        return {};
    QString code(9, QLatin1Char(' '));
    for (int i = 0; i < 9; ++i)
        code[i] = typed.at(kPositions[i]);
    return code;
}

bool issuedCodeChecks(const QString &typedCode)
{
    const QString code = transferCodeOf(typedCode);
    return !code.isEmpty() && issuedCode(code) == typedCode.trimmed();
}

int issuingOrganisation(const QString &transferCode)
{
    bool ok = false;
    const int n = transferCode.left(3).toInt(&ok);
    return ok && transferCode.size() >= 3 ? n : -1;
}

int organisationDigitsAt(const QString &code, int position)
{
    if (position < 0 || code.size() < position + 3)
        return -1;
    int n = 0;
    for (int i = position; i < position + 3; ++i) {
        const QChar c = code.at(i);
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return -1;
        n = n * 10 + c.digitValue();
    }
    return n;
}

} // namespace common

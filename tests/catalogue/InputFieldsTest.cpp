// The input fields' table with no window: the check of a field's text by its
// row (what it leaves in the field or how it refuses) and the order of the
// checks a menu title runs.
#include "QStringPrinter.h"

#include "catalogue/InputFields.h"
#include "platform/NumText.h"

#include <gtest/gtest.h>
#include <vector>

using catalogue::FieldId;
using catalogue::InputField;

TEST(EntryCheck, EachRowChecksByItsKindAndItsOwnLimits)
{
    // Every row of the table, and a fitting count given limits of its own:
    // the check follows the row, not the field.
    std::vector<InputField> rows(catalogue::inputFields().begin(), catalogue::inputFields().end());
    InputField limitedFitting = catalogue::inputField(FieldId::txtTrunkFitting2);
    limitedFitting.limits = catalogue::EntryLimits{50, 20};
    rows.push_back(limitedFitting);

    // What a measure or a fitting count leaves of a text below any limit.
    const struct {
        const char* text;
        const char* left;
    } normalised[] = {
        {"", "0"},  {"012.50", "12.5"}, {"  7", "7"}, {"12ab", "12"}, {"abc", "0"},
        {".", "0"}, {".5", "0.5"},      {"03", "3"},  {"2x", "2"},
    };
    int limitedRows = 0;
    for (const InputField& f : rows) {
        const bool numeric = f.isMeasure() || f.form == catalogue::LineForm::Fitting;
        for (bool us : {true, false}) {
            SCOPED_TRACE(::testing::Message() << (f.objectName ? f.objectName : "(no control)") << " "
                                              << (us ? "US" : "metric") << (f.limits ? " limited" : ""));
            for (const auto& c : normalised) {
                const catalogue::EntryCheck checked = catalogue::checkEntry(f, QString::fromLatin1(c.text), us);
                // The nozzle count and the other fields keep their text as it is.
                EXPECT_EQ(checked.text, QString::fromLatin1(numeric ? c.left : c.text)) << c.text;
                EXPECT_EQ(checked.refusal, QString()) << c.text;
            }
            // The exponent is part of the number.
            const catalogue::EntryCheck thousand = catalogue::checkEntry(f, QStringLiteral("1e3"), us);
            if (!f.limits) {
                EXPECT_EQ(thousand.text, numeric ? QStringLiteral("1000") : QStringLiteral("1e3"));
                EXPECT_EQ(catalogue::checkEntry(f, QStringLiteral("99999"), us).text, QStringLiteral("99999"));
                continue;
            }
            ++limitedRows;
            const double limit = f.limits->inUnits(us);
            const QString refusal = QStringLiteral("Maximum Value can be entered is ") + platform::doubleToText(limit);
            if (1000 > limit)
                EXPECT_EQ(thousand.refusal, refusal);
            else
                EXPECT_EQ(thousand.text, QStringLiteral("1000"));
            // The limit itself is taken; a tenth above it is refused.
            const QString top = platform::doubleToText(limit);
            EXPECT_EQ(catalogue::checkEntry(f, top, us).text, top);
            const catalogue::EntryCheck over = catalogue::checkEntry(f, QString::number(limit + 0.1, 'f', 1), us);
            EXPECT_EQ(over.text, std::nullopt);
            EXPECT_EQ(over.refusal, refusal);
        }
    }
    // The seven measures and the planted fitting count, in both units.
    EXPECT_EQ(limitedRows, 16);
}

TEST(MenuChecks, TheNozzleCountFirstThenTheMeasuresInTheirOrder)
{
    const std::vector<FieldId> expected = {FieldId::txtNoOfNozzle,   FieldId::txtHoseLen,     FieldId::txtPipeLen,
                                           FieldId::txtBranchLength, FieldId::txtTrunkLength, FieldId::txtTankDiameter,
                                           FieldId::txtBuryDepth,    FieldId::txtRise};
    const std::span<const FieldId> order = catalogue::menuCheckOrder();
    EXPECT_EQ(std::vector<FieldId>(order.begin(), order.end()), expected);
}

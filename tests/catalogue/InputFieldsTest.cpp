// The check of a measure and of a fitting count, over the input fields'
// table, with no window: what it leaves in the field or how it refuses.
#include "QStringPrinter.h"

#include "catalogue/InputFields.h"

#include <gtest/gtest.h>

using catalogue::FieldId;

TEST(EntryCheck, LeavesTheLeadingNumberOrRefusesAMeasureAboveItsLimitInTheUnitsInForce)
{
    const QString hose = QStringLiteral("Maximum Value can be entered is 999");
    const QString hoseMetric = QStringLiteral("Maximum Value can be entered is 304.5");
    const QString length = QStringLiteral("Maximum Value can be entered is 9999");
    const QString lengthMetric = QStringLiteral("Maximum Value can be entered is 3047.7");
    const QString diameterMetric = QStringLiteral("Maximum Value can be entered is 25397.5");
    struct Case {
        FieldId field;
        bool us;
        const char* text;
        const char* left; // null when refused
        QString refusal;
    };
    // clang-format off: a case a line
    const Case cases[] = {
        {FieldId::txtHoseLen, true, "", "0", {}},
        {FieldId::txtHoseLen, true, "012.50", "12.5", {}},
        {FieldId::txtHoseLen, true, "  7", "7", {}},
        {FieldId::txtHoseLen, true, "12ab", "12", {}},
        {FieldId::txtHoseLen, true, "abc", "0", {}},
        {FieldId::txtHoseLen, true, "999", "999", {}},        // the limit itself is taken
        {FieldId::txtHoseLen, true, "999.1", nullptr, hose},
        {FieldId::txtHoseLen, true, "1e3", nullptr, hose},    // the exponent is part of the number
        {FieldId::txtHoseLen, true, "500", "500", {}},
        {FieldId::txtHoseLen, false, "500", nullptr, hoseMetric},
        {FieldId::txtHoseLen, false, "304.5", "304.5", {}},
        {FieldId::txtHoseLen, false, "304.6", nullptr, hoseMetric},
        {FieldId::txtHoseLen, false, "", "0", {}},
        {FieldId::txtBranchLength, false, "3047.7", "3047.7", {}},
        {FieldId::txtTrunkLength, true, "5000", "5000", {}},
        {FieldId::txtPipeLen, false, "5000", nullptr, lengthMetric},
        {FieldId::txtBuryDepth, true, "9999.1", nullptr, length},
        {FieldId::txtRise, true, "9999", "9999", {}},
        {FieldId::txtRise, false, "3047.8", nullptr, lengthMetric},
        {FieldId::txtTankDiameter, true, "9999.1", nullptr, length},
        {FieldId::txtTankDiameter, false, "25397.5", "25397.5", {}},
        {FieldId::txtTankDiameter, false, "25397.6", nullptr, diameterMetric},
        // A fitting count has no limit.
        {FieldId::txtBranchFitting0, true, "", "0", {}},
        {FieldId::txtBranchFitting2, true, "03", "3", {}},
        {FieldId::txtTrunkFitting1, true, "99999", "99999", {}},
        {FieldId::txtTrunkFitting3, false, "99999", "99999", {}},
        {FieldId::txtTrunkFitting0, false, "2x", "2", {}},
    };
    // clang-format on
    for (const Case& c : cases) {
        const catalogue::InputField& f = catalogue::inputField(c.field);
        SCOPED_TRACE(::testing::Message() << f.objectName << " \"" << c.text << "\" " << (c.us ? "US" : "metric"));
        ASSERT_TRUE(f.isMeasure() || f.form == catalogue::LineForm::Fitting);
        const std::optional<catalogue::EntryLimits> limits = f.isMeasure() ? std::optional(f.limits) : std::nullopt;
        const catalogue::EntryCheck checked = catalogue::checkEntry(QString::fromLatin1(c.text), limits, c.us);
        EXPECT_EQ(checked.text, c.left ? std::optional(QString::fromLatin1(c.left)) : std::nullopt);
        EXPECT_EQ(checked.refusal, c.refusal);
    }
}

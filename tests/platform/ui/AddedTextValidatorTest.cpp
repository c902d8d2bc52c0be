/*
 * Checks that an AddedTextValidator hands its rule only the characters an edit adds, and that text
 * written through writeField is not judged at all. RuleField records each addition and refuses any
 * that holds a '#'. The first test inserts over a cursor or a selection, then checks the resulting
 * text and the recorded addition. The second writes refused text by code, then edits around it.
 */
#include "platform/ui/AddedTextValidator.h"
#include "platform/ui/TypingLimit.h"

#include <QLineEdit>
#include <gtest/gtest.h>
#include <vector>

namespace {

// A field that refuses any added "#", recording what each edit added.
struct RuleField {
    QLineEdit field;
    std::vector<QString> added;
    RuleField()
    {
        new platform::AddedTextValidator(&field, [this](const QString& a, const QString&) {
            added.push_back(a);
            // Returning true refuses the edit, so the field keeps its text: "x#" typed over all of
            // "abc" leaves "abc".
            return a.contains('#');
        });
    }
};

} // namespace

TEST(AddedTextValidator, JudgesOnlyTheCharactersAnEditAdds)
{
    // In the case {"abc", 0, 3, "abd"} the whole text is replaced, yet only "d" is recorded: the
    // characters that match what the selection held are not counted as added.
    const struct {
        QString before;
        int from, length; // the selection the insertion replaces
        QString inserted;
        QString after;
        QString added;
    } cases[] = {
        {"abc", 0, 0, "x", "xabc", "x"}, {"abc", 1, 0, "xy", "axybc", "xy"}, {"abc", 3, 0, "x", "abcx", "x"},
        {"aaa", 1, 0, "a", "aaaa", "a"}, {"abc", 1, 1, "X", "aXc", "X"},     {"abc", 0, 3, "abd", "abd", "d"},
        {"abc", 1, 0, "#", "abc", "#"},  {"abc", 0, 3, "x#", "abc", "x#"},
    };
    for (const auto& c : cases) {
        RuleField f;
        platform::writeField(&f.field, c.before);
        f.field.setSelection(c.from, c.length);
        // With an empty selection the cursor is set as well, so the insertion lands at from.
        if (c.length == 0)
            f.field.setCursorPosition(c.from);
        f.field.insert(c.inserted);
        EXPECT_EQ(f.field.text(), c.after) << c.before.toStdString() << " + " << c.inserted.toStdString();
        // Guards back(), which would be undefined on an empty vector.
        ASSERT_FALSE(f.added.empty());
        EXPECT_EQ(f.added.back(), c.added);
    }
}

TEST(AddedTextValidator, LetsTheProgramsTextInAndKeepsJudgingAfterIt)
{
    RuleField f;
    platform::writeField(&f.field, "a#b");
    EXPECT_EQ(f.field.text(), "a#b");
    EXPECT_TRUE(f.added.empty()) << "a write by code is not judged";
    f.field.end(false);
    f.field.insert("#");
    EXPECT_EQ(f.field.text(), "a#b") << "refused right after a text the rule would refuse";
    f.field.insert("c");
    f.field.backspace();
    f.field.home(false);
    // del adds nothing, so the rule sees an empty addition and lets the deletion through.
    f.field.del();
    EXPECT_EQ(f.field.text(), "#b");
    f.field.insert("#");
    EXPECT_EQ(f.field.text(), "#b");
}

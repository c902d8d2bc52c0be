// The dialogs only windows show are reached through the services in force:
// the program's own show them, the tests' fake answers them from its script,
// and services that show no windows stop the program at the first dialog.
#include "FakeUiServices.h"

#include "platform/ui/QtUiServices.h"
#include "platform/ui/UiDialogs.h"

#include <QDialog>
#include <gtest/gtest.h>

TEST(UiDialogs, TheServicesInForceHandOutTheirDialogs)
{
    platform::QtUiServices program;
    platform::UiServices* before = platform::installUi(&program);
    EXPECT_EQ(&platform::dialogs(), static_cast<platform::UiDialogs*>(&program));
    platform::installUi(before);

    FakeUiServices fake;
    fake.onModal = [](QDialog&) { return int(QDialog::Accepted); };
    QDialog dialog;
    EXPECT_EQ(platform::dialogs().showModal(dialog), QDialog::Accepted);
    EXPECT_EQ(fake.modalCount, 1);
    EXPECT_FALSE(dialog.isVisible()) << "answered, never shown";
}

TEST(UiDialogsDeathTest, ServicesThatShowNoWindowsStopTheProgramAtTheFirstDialog)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto make = std::exchange(FakeUiServices::makeDialogs, nullptr);
    {
        FakeUiServices windowless;
        EXPECT_DEATH(platform::dialogs(), "The UI services installed show no dialogs");
    }
    FakeUiServices::makeDialogs = make;
}

// A slow module does not freeze the window: the write runs off the UI thread, the window keeps
// painting with a busy cursor, no second exchange starts, and closing ends it cleanly.
#include "WalkFixture.h"
#include "corvane/texts/Texts.h"
#include "tests/support/PaintCounter.h"

#include <QElapsedTimer>
#include <QGuiApplication>

using namespace corvane;
using namespace corvane::test;
using testsupport::PaintCounter;

namespace {

class SlowExchangeTest : public WalkFixture {
protected:
    void startSlowUpdate(int last) {
        connectTo(last, {QStringLiteral("slow=1500")}, QStringLiteral("IF__SET"));
        hub->moduleLinkTimings().tcp = {3000, 3000, 50};
        hub->showPage(PageCode::Authentication);
        click(auth(), CAuth_Security::IdUpdate);
    }
};

} // namespace

TEST_F(SlowExchangeTest, WindowRepaintsWithABusyCursorWhileTheModuleIsSlow) {
    startSlowUpdate(60);
    ASSERT_TRUE(hub->exchangeRunning());
    EXPECT_FALSE(auth().isEnabled());
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::BusyCursor);

    // A second press starts nothing.
    click(auth(), CAuth_Security::IdUpdate);

    PaintCounter counter;
    main().installEventFilter(&counter);
    QElapsedTimer clock;
    clock.start();
    int paintsDuringExchange = 0;
    while (hub->exchangeRunning() && clock.elapsed() < 10000) {
        main().update();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        if (hub->exchangeRunning())
            paintsDuringExchange = counter.paints;
        QThread::msleep(20);
    }
    main().removeEventFilter(&counter);
    EXPECT_GE(paintsDuringExchange, 5);
    ASSERT_TRUE(waitFor([this] { return notice().isVisible(); }));
    EXPECT_EQ(notice().text(), QString::fromLatin1(sourceText(Text::ConfigCompleted)));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    (void)takeNotice();
    click(result(), CResult::kOkId);
    EXPECT_TRUE(auth().isEnabled());
    EXPECT_TRUE(main().isEnabled());
}

TEST_F(SlowExchangeTest, ClosingDuringTheExchangeEndsItAndLeavesNoDescriptor) {
    const int descriptors = openDescriptors();
    startSlowUpdate(61);
    ASSERT_TRUE(hub->exchangeRunning());
    QElapsedTimer clock;
    clock.start();
    hub.reset();
    // Ended by the abort or, at the latest, by the module's slow answer: never left running.
    EXPECT_LT(clock.elapsed(), 5000);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    module_.reset();
    EXPECT_EQ(openDescriptors(), descriptors);
}

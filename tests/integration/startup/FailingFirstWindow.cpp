// Preloaded into a program of the suite (LD_PRELOAD) by EventFailureNetTest: the first window the
// program shows gets one event of ours, which fails as a handler of the program's that throws
// would, inside the program's own event loop. Whatever that window is (the organizer's splash
// comes first), the failure lands in an event of a real window of the program.
#include <QApplication>
#include <QWidget>

#include <stdexcept>

namespace {

class FailingFirstWindow : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == failing_)
            throw std::runtime_error(THROWN_TEXT);
        // Posted rather than thrown from the show itself: the show comes from the program's
        // start-up code, and the failure is to come out of its event loop, as a click's would.
        if (!posted_ && event->type() == QEvent::Show && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow()) {
            posted_ = true;
            QCoreApplication::postEvent(watched, new QEvent(failing_));
        }
        return false;
    }

private:
    const QEvent::Type failing_ = QEvent::Type(QEvent::registerEventType());
    bool posted_ = false;
};

// Runs while the program's application object is being made, before main() can show anything.
void watchTheFirstWindow()
{
    QCoreApplication* app = QCoreApplication::instance();
    app->installEventFilter(new FailingFirstWindow(app));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(watchTheFirstWindow)

// The floor for the startup bench: the smallest Qt widget program that shows a window of the
// client's size, reporting its first paint the way the client reports its lobby's.
#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstring>
#include <cstdlib>

namespace {

class Window : public QWidget {
public:
    explicit Window(double linger) : m_linger(linger) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter(this).fillRect(rect(), QColor(18, 40, 32));
        if (m_reported)
            return;
        m_reported = true;
        QTimer::singleShot(0, this, [this] {
            std::printf("first-frame\n");
            std::fflush(stdout);
            QTimer::singleShot(int(m_linger * 1000), qApp, [] { QCoreApplication::exit(0); });
        });
    }

private:
    double m_linger;
    bool m_reported = false;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    double linger = 0;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--linger") == 0)
            linger = std::atof(argv[i + 1]);
    Window window(linger);
    window.resize(1706, 960);
    window.show();
    return QApplication::exec();
}

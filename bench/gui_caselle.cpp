// How long a full text box keeps the window from answering while keys
// arrive, on the offscreen platform or on X. Each box is filled by pasting
// 100,000 digits (one unbroken line, cut to what the box takes); the paste
// and one edit of the full box are timed; then keys come at their times and
// the window's own timer measures the longest wait between two turns of its
// event loop. Offscreen, another thread posts the keys as the window system
// queues them whatever the window is doing; on X, xdotool sends them through
// the X server, which the window reads in batches. Then the box is filled
// with texts of other characters (words joined by spaces no line may break
// at, each kind alone and mixed, combining marks, right-to-left scripts, one
// character repeated, and ordinary words), each timed for one edit and for
// 300 keys 3 ms apart into the box 300 characters short of full. The
// frequency screen's name box is measured with that screen open. Last, the
// name and description boxes hold several paragraphs, a long run with no
// place to break after a line break among them: one key and one fill are
// timed, and the lines the box's layout laid out for each are counted.
// Run: build/bench/gui_caselle
// On X: Xvfb :7 & DISPLAY=:7 openbox & DISPLAY=:7 QT_QPA_PLATFORM=xcb build/bench/gui_caselle
#include <time.h>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

#include "app/StatoPrincipale.h"
#include "app/widgets/FinestraPrincipale.h"
#include "bench/MisuraGui.h"
#include "common/FileTesto.h"
#include "common/widgets/CasellaMultiriga.h"
#include "common/widgets/ColoriQt.h"
#include "programma/Schermate.h"

using namespace vk;
using namespace std::chrono_literals;

namespace {

// One key event due at a time from the start.
struct Evento {
    std::chrono::microseconds quando;
    QEvent::Type tipo;
    Qt::Key tasto;
    QString testo;
    bool ripetuto;
};
using Sequenza = std::vector<Evento>;

void Tocco(Sequenza& s, std::chrono::microseconds t, Qt::Key k, const QString& testo, bool ripetuto = false) {
    s.push_back({t, QEvent::KeyPress, k, testo, ripetuto});
    s.push_back({t, QEvent::KeyRelease, k, testo, ripetuto});
}

// n keys, one every `passo`.
Sequenza Battute(int n, std::chrono::microseconds passo, Qt::Key k, const QString& testo) {
    Sequenza s;
    for (int i = 0; i < n; ++i) Tocco(s, passo * i, k, testo);
    return s;
}

// A key held for `durata`: the press, then the platform's repeats (a pair of
// release and press, both marked as repeats) after `attesa`, one every
// `passo`, then the release.
Sequenza Tenuto(std::chrono::microseconds durata, std::chrono::microseconds attesa, std::chrono::microseconds passo,
                Qt::Key k, const QString& testo) {
    Sequenza s{{0us, QEvent::KeyPress, k, testo, false}};
    for (auto t = attesa; t < durata; t += passo) {
        s.push_back({t, QEvent::KeyRelease, k, testo, true});
        s.push_back({t, QEvent::KeyPress, k, testo, true});
    }
    s.push_back({durata, QEvent::KeyRelease, k, testo, false});
    return s;
}

// Marks the end of a sequence: posted after its last key, so it arrives
// after every key has been handled.
class Fine : public QObject {
public:
    bool arrivata = false;
    bool event(QEvent* e) override {
        if (e->type() != QEvent::User) return QObject::event(e);
        arrivata = true;
        return true;
    }
};

struct Risultato {
    double stallo = 0;   // longest wait between two turns of the event loop, ms
    double durata = 0;   // from the first key until the last was handled, ms
};

// A 1 ms timer that notes the longest wait between two turns of the event
// loop while it runs.
class Battito {
public:
    explicit Battito(const QElapsedTimer& orologio) : orologio_(orologio) {
        timer_.setTimerType(Qt::PreciseTimer);
        timer_.setInterval(1);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            const qint64 ora = orologio_.nsecsElapsed();
            stallo_ = std::max(stallo_, ora - ultimo_);
            ultimo_ = ora;
        });
    }
    void avvia() {
        timer_.start();
        ultimo_ = orologio_.nsecsElapsed();
    }
    // The longest wait, ms.
    double ferma() {
        timer_.stop();
        return static_cast<double>(stallo_) / 1e6;
    }

private:
    const QElapsedTimer& orologio_;
    QTimer timer_;
    qint64 ultimo_ = 0, stallo_ = 0;
};

// Posts the sequence to w from another thread, each event at its time, while
// this thread runs the event loop with a timer that notes every turn.
Risultato Esegui(QWidget* w, const Sequenza& s) {
    QElapsedTimer orologio;
    orologio.start();
    Battito battito(orologio);
    QCoreApplication::processEvents();
    Fine fine;
    battito.avvia();
    const auto inizio = std::chrono::steady_clock::now();
    std::thread invio([&] {
        for (const Evento& e : s) {
            std::this_thread::sleep_until(inizio + e.quando);
            QCoreApplication::postEvent(w, new QKeyEvent(e.tipo, e.tasto, Qt::NoModifier, e.testo, e.ripetuto));
        }
        QCoreApplication::postEvent(&fine, new QEvent(QEvent::User));
    });
    while (!fine.arrivata) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const double durata = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - inizio).count();
    invio.join();
    // The paint after the last key.
    QTest::qWait(30);
    return {battito.ferma(), durata};
}

bool SuX() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

// Counts the presses the box receives and notes the time of the last.
class Contatore : public QObject {
public:
    explicit Contatore(const QElapsedTimer& orologio) : orologio_(orologio) {}
    int premuti = 0;
    qint64 ultimo = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::KeyPress) {
            ++premuti;
            ultimo = orologio_.nsecsElapsed();
        }
        return false;
    }

private:
    const QElapsedTimer& orologio_;
};

// n presses of the X key `tasto`, `passo` ms apart, sent by xdotool through
// the X server to the window with the focus, while this thread runs the
// event loop with the timer that notes every turn.
Risultato EseguiSuX(QWidget* w, const char* tasto, int n, int passo) {
    QElapsedTimer orologio;
    orologio.start();
    Battito battito(orologio);
    QCoreApplication::processEvents();
    Contatore contatore(orologio);
    w->installEventFilter(&contatore);
    QStringList argomenti{QStringLiteral("key"), QStringLiteral("--delay"), QString::number(passo)};
    for (int i = 0; i < n; ++i) argomenti << QString::fromUtf8(tasto);
    QProcess xdotool;
    battito.avvia();
    const qint64 inizio = orologio.nsecsElapsed();
    xdotool.start(QStringLiteral("xdotool"), argomenti);
    while (contatore.premuti < n && orologio.nsecsElapsed() - inizio < 60'000'000'000LL)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    xdotool.waitForFinished();
    QTest::qWait(30);
    const double stallo = battito.ferma();
    w->removeEventFilter(&contatore);
    if (contatore.premuti < n) std::fprintf(stderr, "%d of %d keys arrived\n", contatore.premuti, n);
    return {stallo, static_cast<double>(contatore.ultimo - inizio) / 1e6};
}

// A text of n characters made of the pattern repeated.
QString Ripeti(const QString& motivo, qsizetype n) {
    QString t;
    t.reserve(n + motivo.size());
    while (t.size() < n) t += motivo;
    t.truncate(n);
    return t;
}

// Texts that fill a box: their pattern, and how much of the box it takes
// before the rest is ordinary words.
struct Riempimento {
    const char* nome;
    QString motivo;
    bool misto = false;  // half ordinary words, then the pattern
};

const QString Parole = QStringLiteral("temperamento inequabile con quattro quinte ristrette di un quarto di comma ");

std::vector<Riempimento> Riempimenti() {
    return {
        {"one character repeated", QStringLiteral("7")},
        {"ordinary words", Parole},
        {"words joined by no-break spaces",
         QStringLiteral("temperamento\u00A0inequabile\u00A0con\u00A0quattro\u00A0quinte\u00A0ristrette\u00A0")},
        {"other spaces no line breaks at",
         QStringLiteral("quinte\u202Fristrette\u2007di\u202Fun\u2007quarto\u2060di\u00A0comma\u202F")},
        {"words joined by U+2007",
         QStringLiteral("temperamento\u2007inequabile\u2007con\u2007quattro\u2007quinte\u2007ristrette\u2007")},
        {"words joined by U+202F",
         QStringLiteral("temperamento\u202Finequabile\u202Fcon\u202Fquattro\u202Fquinte\u202Fristrette\u202F")},
        {"words joined by U+2060",
         QStringLiteral("temperamento\u2060inequabile\u2060con\u2060quattro\u2060quinte\u2060ristrette\u2060")},
        {"combining marks, a space taking one",
         QStringLiteral("qui\u0301nte\u0300 \u0301giu\u0302ste\u0308 \u0301te\u0303rze\u0327 \u0301")},
        {"right-to-left words, no-break spaces",
         QStringLiteral("\u05D8\u05DE\u05E4\u05E8\u05DE\u05E0\u05D8\u00A0\u0645\u0642\u0627\u0645\u00A0"
                        "\u05E7\u05D5\u05D5\u05D9\u05E0\u05D8\u05D4\u00A0")},
        {"Arabic words",
         QStringLiteral("\u0645\u0642\u0627\u0645 \u0627\u0644\u062E\u0627\u0645\u0633\u0629 \u0627\u0644\u0646\u0627"
                        "\u0642\u0635\u0629 \u0631\u0628\u0639 \u0641\u0627\u0635\u0644\u0629 ")},
        {"words, then words joined by no-break spaces",
         QStringLiteral("temperamento\u00A0inequabile\u00A0con\u00A0quattro\u00A0quinte\u00A0ristrette\u00A0"),
         true},
    };
}

QString Testo(const Riempimento& r, qsizetype n) {
    if (!r.misto) return Ripeti(r.motivo, n);
    return Ripeti(Parole, n / 2) + Ripeti(r.motivo, n - n / 2);
}

qsizetype Lunghezza(QWidget* w) {
    if (auto* e = qobject_cast<QPlainTextEdit*>(w)) return e->document()->characterCount() - 1;
    return static_cast<QLineEdit*>(w)->text().size();
}

void Riempi(QWidget* w, const QString& testo) {
    if (auto* e = qobject_cast<QPlainTextEdit*>(w)) {
        e->setPlainText(testo);
        e->moveCursor(QTextCursor::End);
    } else {
        static_cast<QLineEdit*>(w)->setText(testo);
        static_cast<QLineEdit*>(w)->end(false);
    }
    QCoreApplication::processEvents();
}

double CpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// One edit of a full box with its repaint, Backspace and a key in turn:
// the medians of 101 of the wall clock and of this thread's processor time,
// which a machine busy with other work leaves as it is.
std::pair<double, double> UnaModifica(QWidget* w) {
    std::vector<double> parete, cpu;
    for (int i = 0; i < 101; ++i) {
        QElapsedTimer t;
        t.start();
        const double c = CpuMs();
        if (i % 2) QTest::keyClick(w, Qt::Key_8);
        else QTest::keyClick(w, Qt::Key_Backspace);
        w->repaint();
        QCoreApplication::processEvents();
        cpu.push_back(CpuMs() - c);
        parete.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
    }
    std::sort(parete.begin(), parete.end());
    std::sort(cpu.begin(), cpu.end());
    return {parete[50], cpu[50]};
}

// Texts of several paragraphs of n characters in all, one of them a long
// run with no place to break after a line break, the cursor at its end.
std::vector<std::pair<const char*, QString>> Paragrafi(qsizetype n) {
    const QString unite = QStringLiteral("temperamento\u00A0inequabile\u00A0con\u00A0quattro\u00A0quinte\u00A0");
    const QString riga = QStringLiteral("Prima riga\n");
    return {
        {"a line, then words joined by no-break spaces", riga + Ripeti(unite, n - riga.size())},
        {"a line, then one character repeated", riga + Ripeti(QStringLiteral("7"), n - riga.size())},
        {"words, a line break, no-break spaces, words",
         Ripeti(Parole, n / 4) + u'\n' + Ripeti(unite, n / 2) + u'\n' + Ripeti(Parole, n / 4 - 2)},
        {"ordinary words in paragraphs of 1,000", Ripeti(Ripeti(Parole, 999) + u'\n', n)},
    };
}

// A box, and the buttons that open and close its screen (none for the main
// page's).
struct Casella {
    const char* nome;
    const char* apre = nullptr;
    const char* chiude = nullptr;
};

void Clic(QWidget* f, const char* pulsante) {
    if (!pulsante) return;
    if (auto* p = f->findChild<QAbstractButton*>(QString::fromUtf8(pulsante))) QTest::mouseClick(p, Qt::LeftButton);
    else std::fprintf(stderr, "missing: %s\n", pulsante);
    QTest::qWait(50);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(vk::misura::Fuorischermo(argc), argv);
    vk::misura::StileDelProgramma();

    StatoPrincipale stato;
    auto f = CaricaFinestraPrincipale(stato, {}, InstallaSchermate);
    f->resize(f->pagina()->size());
    f->show();
    f->activateWindow();
    QApplication::setActiveWindow(f.get());
    if (!QTest::qWaitForWindowExposed(f.get())) std::fprintf(stderr, "window not exposed\n");
    QTest::qWait(200);

    const QString otto = QStringLiteral("8");
    const Sequenza digitati = Battute(300, 3ms, Qt::Key_8, otto);
    // GNOME's repeat: after half a second, 30 a second.
    const Sequenza tenuto = Tenuto(2s, 500ms, 33333us, Qt::Key_8, otto);
    const Sequenza cancellati = Battute(40, 3ms, Qt::Key_Backspace, QStringLiteral("\b"));

    const bool x = SuX();
    std::printf("Text boxes filled by a paste of 100,000 digits, %s\n",
                x ? "on X (keys sent by xdotool through the X server)" : "offscreen platform");
    std::printf("(ms: the paste's and one edit's time; for keys arriving, the longest main-thread stall\n");
    std::printf("and the time until the last was handled; characters in the box after)\n");
    std::printf("%-22s %-44s %10s %10s %8s\n", "box", "input", "ms", "total ms", "chars");
    const Casella caselle[] = {{"TxtNomeTemperamento"},
                               {"TxtDescrizione"},
                               {"TxtNomeDelTemperamento", "cmdMostraFrequenze", "cmdTorna"},
                               {"txtFraz_1"}};
    std::vector<qsizetype> limiti;
    for (const Casella& c : caselle) {
        const char* nome = c.nome;
        Clic(f.get(), c.apre);
        QWidget* w = f->findChild<QWidget*>(QString::fromUtf8(nome));
        if (!w) {
            std::fprintf(stderr, "missing: %s\n", nome);
            return 1;
        }
        w->setFocus();
        QGuiApplication::clipboard()->setText(QString(100000, u'7'));
        QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
        QElapsedTimer t;
        t.start();
        QTest::keyClick(w, Qt::Key_V, Qt::ControlModifier);
        f->repaint();
        QCoreApplication::processEvents();
        const double incolla = static_cast<double>(t.nsecsElapsed()) / 1e6;
        const qsizetype pieno = Lunghezza(w);
        limiti.push_back(pieno);
        std::printf("%-22s %-44s %10.1f %10s %8lld\n", nome, "the paste itself (with its repaint)", incolla, "",
                    static_cast<long long>(pieno));
        Riempi(w, QString(pieno, u'7'));
        const auto [parete, cpu] = UnaModifica(w);
        std::printf("%-22s %-44s %10.1f %10s %8lld\n", nome, "one edit with its repaint (median of 101)", parete,
                    "", static_cast<long long>(Lunghezza(w)));
        std::printf("%-22s %-44s %10.1f\n", "", "  processor time of this thread", cpu);
        const struct {
            const char* cosa;
            const Sequenza* s;
            const char* tastoX;  // the same keys on X, or none
            int n;
            bool spazio;  // 300 characters short of the paste's length first
        } prove[] = {
            {"300 keys typed 3 ms apart", &digitati, "8", 300, false},
            {"a key held 2 s (repeats 30/s after 0.5 s)", &tenuto, nullptr, 0, false},
            {"40 Backspaces 3 ms apart", &cancellati, "BackSpace", 40, false},
            {"300 keys typed, 300 characters short of it", &digitati, "8", 300, true},
        };
        for (const auto& p : prove) {
            if (x && !p.tastoX) continue;
            Riempi(w, QString(pieno - (p.spazio ? 300 : 0), u'7'));
            const Risultato r = x ? EseguiSuX(w, p.tastoX, p.n, 3) : Esegui(w, *p.s);
            std::printf("%-22s %-44s %10.1f %10.1f %8lld\n", nome, p.cosa, r.stallo, r.durata,
                        static_cast<long long>(Lunghezza(w)));
        }
        Clic(f.get(), c.chiude);
    }

    std::printf("\nThe same boxes filled with other texts: one edit with its repaint (median of 101),\n");
    std::printf("then 300 keys typed 3 ms apart into the box 300 characters short of full (stall, total ms)\n");
    std::printf("%-22s %-44s %10s %10s %10s %8s\n", "box", "text", "edit ms", "stall ms", "total ms", "chars");
    for (size_t i = 0; i < std::size(caselle); ++i) {
        Clic(f.get(), caselle[i].apre);
        QWidget* w = f->findChild<QWidget*>(QString::fromUtf8(caselle[i].nome));
        w->setFocus();
        for (const Riempimento& r : Riempimenti()) {
            const QString pieno = Testo(r, limiti[i]);
            Riempi(w, pieno);
            const double modifica = UnaModifica(w).first;
            Riempi(w, pieno.left(std::max<qsizetype>(0, pieno.size() - 300)));
            const Risultato e = x ? EseguiSuX(w, "8", 300, 3) : Esegui(w, digitati);
            std::printf("%-22s %-44s %10.1f %10.1f %10.1f %8lld\n", caselle[i].nome, r.nome, modifica, e.stallo,
                        e.durata, static_cast<long long>(Lunghezza(w)));
        }
        Clic(f.get(), caselle[i].chiude);
    }

    std::printf("\nSeveral paragraphs in a box of several lines, 300 characters short of full: one key at the\n");
    std::printf("text's end and ");
    std::printf("its repaint (median of 101), and the fill by setPlainText with its repaint (median of 21);\n");
    std::printf("the lines the box's layout laid out for each, against the lines the text has\n");
    std::printf("%-22s %-44s %9s %9s %9s %9s %7s\n", "box", "text", "key ms", "key lines", "fill ms", "fill lines",
                "lines");
    for (const char* nome : {"TxtNomeTemperamento", "TxtDescrizione"}) {
        auto* e = f->findChild<CasellaMultiriga*>(QString::fromUtf8(nome));
        e->setFocus();
        const qsizetype n = static_cast<qsizetype>(LunghezzaMassimaTesto) - 300;
        for (const auto& [caso, testo] : Paragrafi(n)) {
            Riempi(e, testo);
            const qint64 primaKey = e->righeImpaginate();
            const double tasto = UnaModifica(e).first;
            const double righeTasto = static_cast<double>(e->righeImpaginate() - primaKey) / 101;
            std::vector<double> v;
            qint64 righeFill = 0;
            for (int i = 0; i < 21; ++i) {
                e->clear();
                QCoreApplication::processEvents();
                const qint64 prima = e->righeImpaginate();
                QElapsedTimer t;
                t.start();
                e->setPlainText(testo);
                e->repaint();
                QCoreApplication::processEvents();
                v.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
                righeFill = e->righeImpaginate() - prima;
            }
            std::sort(v.begin(), v.end());
            std::printf("%-22s %-44s %9.1f %9.0f %9.1f %9lld %7d\n", nome, caso, tasto, righeTasto, v[10],
                        static_cast<long long>(righeFill), e->document()->lineCount());
        }
    }
    return 0;
}

// What the tests check on a clock of their own, timed here on Qt's timers and
// the wall clock: ">" held for two seconds at the fastest speed (35 ms), the
// ticks that arrive against those the timer owes and one tick with the
// repaint of the whole window; the opening of files of very long items; one
// key in a name 300 characters short of full, for texts where no line may
// break; and the paste of 2 MB of digits into the name.
// Run: build/bench/gui_tempi
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/StatoPrincipale.h"
#include "app/widgets/FinestraPrincipale.h"
#include "app/widgets/SezioneFile.h"
#include "bench/MisuraGui.h"
#include "common/FileTesto.h"
#include "common/widgets/PulsanteVB.h"
#include "editing/widgets/EditingPrincipale.h"
#include "model/FileTemperamento.h"
#include "programma/Programma.h"
#include "programma/Schermate.h"
#include "tests/comune/VociLunghissime.h"

using namespace vk;
using misura::Mediana;
using misura::Riga;

namespace {

// The Open dialog answers with one file; a refusal is noted, not shown.
class UnFile : public DialogoFile {
public:
    explicit UnFile(QString& percorso) : percorso_(percorso) {}
    std::optional<QString> apri(QWidget*, const QString&, const QString&, const QString&) override {
        return percorso_;
    }
    std::optional<QString> salva(QWidget*, const QString&, const QString&, const QString&) override {
        return std::nullopt;
    }

private:
    QString& percorso_;
};

class Conta : public Avvisi {
public:
    explicit Conta(int& n) : n_(n) {}
    void avviso(QWidget*, const QString&, const QString&) override { ++n_; }
    bool domanda(QWidget*, const QString&, const QString&) override { return false; }

private:
    int& n_;
};

double Ms(const QElapsedTimer& t) { return static_cast<double>(t.nsecsElapsed()) / 1e6; }

}  // namespace

int main(int argc, char** argv) {
    QApplication app(misura::Fuorischermo(argc), argv);
    misura::StileDelProgramma();
    StatoPrincipale stato;
    auto f = CaricaFinestraPrincipale(stato, {}, InstallaSchermate);
    f->show();
    if (!QTest::qWaitForWindowExposed(f.get())) return 1;
    auto* editing = f->findChild<EditingPrincipale*>();
    auto* piu = f->findChild<PulsanteVB*>(QStringLiteral("cmdPiù_5"));
    if (!editing || !piu) return 1;

    // ">" held for two seconds at 35 ms, from the first size of the table.
    {
        editing->impostaIntervalloPiu(35);
        stato.temperamento.Quinte[5] = stato.temperamento.CopiaQuinte[5] = "961884";
        stato.temperamento.Quinte[6] = stato.temperamento.CopiaQuinte[6] = "1022868";
        std::vector<qint64> istanti;
        QElapsedTimer orologio;
        auto conta = QObject::connect(&editing->pilotaPiu().timer(), &TimerVB::scatto,
                                      [&] { istanti.push_back(orologio.nsecsElapsed()); });
        QTest::mousePress(piu, Qt::LeftButton, {}, piu->rect().center());
        orologio.start();
        while (orologio.elapsed() < 2000) QApplication::processEvents(QEventLoop::AllEvents, 5);
        const double trascorsi = Ms(orologio);
        QObject::disconnect(conta);
        qint64 salto = istanti.empty() ? 0 : istanti.front();
        for (size_t i = 1; i < istanti.size(); ++i) salto = std::max(salto, istanti[i] - istanti[i - 1]);
        // One tick more at a time, each with the repaint of the whole window.
        const double tick = Mediana(21, [&] {
            emit editing->pilotaPiu().timer().scatto();
            f->repaint();
        });
        QTest::mouseRelease(piu, Qt::LeftButton, {}, piu->rect().center());
        const double attesi = std::floor(trascorsi / 35.0);
        std::printf("\n\">\" held %.0f ms at 35 ms (%s)\n", trascorsi, qPrintable(QGuiApplication::platformName()));
        Riga("ticks received", static_cast<double>(istanti.size()), "", "");
        Riga("ticks the timer owes in that time", attesi, "", "");
        Riga("received / owed", static_cast<double>(istanti.size()) / attesi, "", "target 1");
        Riga("longest wait between two ticks", static_cast<double>(salto) / 1e6, "ms", "target < 70");
        Riga("one tick, whole window repainted (median of 21)", tick, "ms", "target < 35");
    }

    // Files of very long items, opened through "Apri": click to painted.
    {
        QTemporaryDir cartella;
        QString percorso;
        int rifiuti = 0;
        auto* sezione = f->findChild<SezioneFile*>();
        if (!sezione || !cartella.isValid()) return 1;
        sezione->impostaDialogo(std::make_unique<UnFile>(percorso));
        sezione->impostaAvvisi(std::make_unique<Conta>(rifiuti));
        auto* apri = f->findChild<PulsanteVB*>(QStringLiteral("Command6"));
        if (!apri) return 1;
        std::printf("\nopening a file of long items, click to painted (median of 5)\n");
        for (const prova::FileVociLunghissime& c : prova::FileDiVociLunghissime()) {
            VociTemperamento v = VociDi(TemperamentoIniziale());
            c.voci(v);
            Temperamento t;
            ApplicaVoci(v, t);
            percorso = cartella.filePath(QStringLiteral("Lungo.txt"));
            std::ofstream(percorso.toStdString(), std::ios::binary) << ByteTemperamento(t);
            const double ms = Mediana(5, [&] {
                QTest::mouseClick(apri, Qt::LeftButton);
                f->grab();
            });
            Riga((std::string(c.rifiutata ? "refused: " : "open: ") + c.nome).c_str(), ms, "ms", "target < 500");
        }
    }

    // One key in the name 300 characters short of full, with its repaint.
    auto* nome = f->findChild<QPlainTextEdit*>(QStringLiteral("TxtNomeTemperamento"));
    if (!nome) return 1;
    {
        const qsizetype n = static_cast<qsizetype>(LunghezzaMassimaTesto) - 300;
        struct Testo {
            const char* caso;
            QString motivo;
        };
        const Testo testi[] = {
            {"a key among ordinary words", QStringLiteral("temperamento inequabile con quattro quinte ")},
            {"a key among words joined by no-break spaces",
             QStringLiteral("temperamento\u00A0inequabile\u00A0con\u00A0quattro\u00A0quinte\u00A0")},
            {"a key among words joined by other such spaces",
             QStringLiteral("quinte\u202Fristrette\u2007di\u202Fun\u2007quarto\u2060di\u00A0comma\u202F")},
            {"a key among one character repeated", QStringLiteral("7")},
        };
        std::printf("\nthe name 300 characters short of full (median of 31 keys)\n");
        for (const Testo& t : testi) {
            QString pieno;
            while (pieno.size() < n) pieno += t.motivo;
            pieno.truncate(n);
            nome->setPlainText(pieno);
            nome->moveCursor(QTextCursor::End);
            nome->setFocus();
            f->repaint();
            int i = 0;
            const double ms = Mediana(31, [&] {
                QTest::keyClick(nome, i++ % 2 ? Qt::Key_Backspace : Qt::Key_8);
                nome->repaint();
            });
            Riga(t.caso, ms, "ms", "");
        }
    }

    // 2 MB of digits pasted over the whole name, shown as the window paints it.
    {
        QGuiApplication::clipboard()->setText(QString(2 * 1024 * 1024, u'7'));
        const double ms = Mediana(5, [&] {
            nome->setPlainText(QString());
            nome->setFocus();
            nome->selectAll();
            QTest::keyClick(nome, Qt::Key_V, Qt::ControlModifier);
            f->repaint();
        });
        std::printf("\n");
        Riga("2 MB of digits pasted into the name (median of 5)", ms, "ms", "target < 500");
        QGuiApplication::clipboard()->clear();
    }
    Riga("peak resident memory of this process", misura::PiccoMemoriaMiB(), "MiB", "");
    return 0;
}

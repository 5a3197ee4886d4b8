#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "app/Avvio.h"
#include "app/Impostazioni.h"
#include "app/Percorsi.h"
#include "app/StatoPrincipale.h"
#include "app/widgets/FinestraPrincipale.h"
#include "app/widgets/SchermataFinale.h"
#include "app/widgets/Avviatore.h"
#include "app/widgets/SezioneFile.h"
#include "common/LetturaFile.h"
#include "common/ScritturaFile.h"
#include "model/FileTemperamento.h"
#include "common/widgets/Schermata.h"
#include "tests/comune/CartellaProva.h"
#include "tests/comune/ChiamateNegate.h"
#include "tests/comune/ImpostazioniProgetto.h"
#include "tests/comune/LimiteFile.h"
#include "tests/comune/Montaggi.h"
#include "tests/comune/ProcessoNuovo.h"
#include "tests/gui/OgniDimensione.h"
#include "tests/gui/OrologioProva.h"

namespace vk {
namespace {

namespace fs = std::filesystem;

using prova::FileImpostazioni;

void SalvaSchermata(QWidget* w, const char* nome) {
    QDir().mkpath(QStringLiteral(VK_BUILD "/screens"));
    w->grab().save(QStringLiteral(VK_BUILD "/screens/") + QString::fromLatin1(nome) + QStringLiteral(".png"));
}

struct AvvisoVisto {
    QString titolo, testo;
};

// Answers the file dialogs with the paths given, in turn (Cancel when none
// is left), and records the file each proposed.
class DialogoRisposte : public DialogoFile {
public:
    DialogoRisposte(std::vector<QString> risposte, std::vector<QString>& proposti)
        : risposte_(std::move(risposte)), proposti_(proposti) {}
    std::optional<QString> apri(QWidget*, const QString&, const QString&, const QString& p) override {
        return rispondi(p);
    }
    std::optional<QString> salva(QWidget*, const QString&, const QString&, const QString& p) override {
        return rispondi(p);
    }

private:
    std::optional<QString> rispondi(const QString& proposto) {
        proposti_.push_back(proposto);
        if (risposte_.empty()) return std::nullopt;
        QString r = risposte_.front();
        risposte_.erase(risposte_.begin());
        return r;
    }
    std::vector<QString> risposte_;
    std::vector<QString>& proposti_;
};

class AvvisiInLista : public Avvisi {
public:
    explicit AvvisiInLista(std::vector<AvvisoVisto>& v) : v_(v) {}
    void avviso(QWidget*, const QString& titolo, const QString& testo) override { v_.push_back({titolo, testo}); }
    // A question is seen too, and answered "No".
    bool domanda(QWidget*, const QString& titolo, const QString& testo) override {
        v_.push_back({titolo, testo});
        return false;
    }

private:
    std::vector<AvvisoVisto>& v_;
};

// What the user sees of the first modal window that opens while `azione`
// runs: its place and its buttons' places on the screen. It is then closed
// as Esc would.
struct FinestraVista {
    QRect posto;
    std::map<QString, QRect> pulsanti;
};
std::optional<FinestraVista> PrimaModale(const std::function<void()>& azione) {
    std::optional<FinestraVista> vista;
    QTimer t;
    t.setInterval(5);
    QObject::connect(&t, &QTimer::timeout, [&] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!d || vista || !d->isVisible()) return;
        vista = FinestraVista{d->frameGeometry(), {}};
        for (QAbstractButton* b : d->findChildren<QAbstractButton*>())
            if (b->isVisible() && !b->text().isEmpty())
                vista->pulsanti[b->text()] = QRect(b->mapToGlobal(QPoint(0, 0)), b->size());
        d->reject();
    });
    t.start();
    azione();
    return vista;
}

// Every file under a folder, with its bytes.
std::map<std::string, std::string> Contenuto(const fs::path& radice) {
    std::map<std::string, std::string> m;
    for (const auto& v : fs::recursive_directory_iterator(radice))
        if (v.is_regular_file()) m[fs::relative(v.path(), radice).string()] = *LeggiByte(v.path());
    return m;
}

// The start-up with an injected screen, random number and clock, a data
// folder of its own, and counters on the three replays.
class AvvioGui : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = prova::CartellaDelTest();
        cartellaDati_ = dir_.string() + "/";
        schermo({});
        // A modal box would wait for a click that never comes.
        ImpostaAvvisoUscita([this](QWidget*, const QString& titolo, const QString& testo) {
            avvisiUscita_.push_back({titolo, testo});
        });
    }
    void TearDown() override {
        ImpostaAvvisoUscita({});
        ImpostaFornitoreSchermo({});
    }
    void schermo(DimensioniSchermo d) {
        ImpostaFornitoreSchermo([d] { return d; });
    }
    fs::path file() const { return dir_ / "Impostazioni.txt"; }
    void scriviFile(const std::string& byte) {
        std::ofstream f(file(), std::ios::binary);
        f << byte;
    }

    std::unique_ptr<Avviatore> avviatore(float r = 0.5f, OraDelGiorno ora = {14, 30}) {
        OpzioniAvvio o;
        o.fonti.casuale = [r] { return r; };
        o.fonti.orologio = [ora] { return ora; };
        o.schermoIntero = schermoIntero_;
        o.termina = [this] { ++terminazioni_; };
        o.caricaPrincipale = [this] {
            return CaricaFinestraPrincipale(stato_, [this](PassiCaricamento& p) {
                p.sondaCartelle = [this] {
                    if (sonda_) sonda_();
                    else stato_.percorsi.CartellaDati = cartellaDati_;
                };
                auto conta = [](std::function<void()>& f, int& n) {
                    f = [g = f, &n] {
                        ++n;
                        if (g) g();
                    };
                };
                conta(p.command9Click, clic9_);
                conta(p.cmdTastieraClick, clicTastiera_);
                conta(p.cmdMostraIstoClick, clicIsto_);
            });
        };
        return std::make_unique<Avviatore>(std::move(o));
    }
    // Straight to the hand-over, without waiting for the delay.
    std::unique_ptr<Avviatore> avviatoConPrincipale() {
        auto a = avviatore();
        a->avvia();
        a->splash()->TmrVia_Timer();
        return a;
    }
    template <class W = QWidget>
    W* trova(Avviatore& a, const char* nome) {
        return a.principale()->findChild<W*>(QString::fromUtf8(nome));
    }
    void esc(Avviatore& a) { QTest::mouseClick(trova(a, "cmdEXit"), Qt::LeftButton); }
    void ok(Avviatore& a) { QTest::mouseClick(trova(a, "cmdEsciDalSoftware"), Qt::LeftButton); }
    fs::path alberoDelBuild();
    int soloLetturaFinoAllUscita(QWidget* principale, const fs::path& distribuiti, const QString& proposta,
                                 const std::optional<fs::path>& altrove, const char* motivo);

    fs::path dir_;
    std::string cartellaDati_;     // the test's own folder unless a test says otherwise
    std::function<void()> sonda_;  // the folder probe, when a test gives one
    StatoPrincipale stato_;
    bool schermoIntero_ = false;
    int terminazioni_ = 0;
    std::vector<AvvisoVisto> avvisiUscita_;
    int clic9_ = 0, clicTastiera_ = 0, clicIsto_ = 0;
};

// The splash for 2100 ms, then the main window with the splash over it for
// the hand-over, and the splash unloaded 2000 ms later, on the test's clock.
TEST_F(AvvioGui, PrincipaleDopoIlRitardoSplashVia2000MsDopo) {
    test::OrologioProva& orologio = test::OrologioProva::Uno();
    auto a = avviatore(0.5f, {14, 30});  // 2100 ms
    a->avvia();
    ASSERT_NE(a->splash(), nullptr);
    EXPECT_TRUE(a->splash()->isVisible());
    EXPECT_TRUE(a->splash()->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(a->splash()->tmrVia().intervallo(), 2100);
    orologio.avanza(2099);
    EXPECT_EQ(a->principale(), nullptr);

    orologio.avanza(1);
    ASSERT_NE(a->principale(), nullptr);
    EXPECT_TRUE(a->principale()->isVisible());
    ASSERT_NE(a->splash(), nullptr) << "the splash stays for the hand-over";
    EXPECT_TRUE(a->splash()->isVisible());
    EXPECT_FALSE(a->splash()->tmrVia().abilitato());

    orologio.avanza(1999);
    ASSERT_NE(a->splash(), nullptr);
    EXPECT_TRUE(a->splash()->isVisible());
    orologio.avanza(1);
    EXPECT_EQ(a->splash(), nullptr);
    // Its later ticks change nothing.
    const long scatti = orologio.scatti();
    orologio.avanza(4000);
    EXPECT_EQ(orologio.scatti(), scatti + 2);
    EXPECT_TRUE(a->principale()->isVisible());
    EXPECT_EQ(terminazioni_, 0);
}

// A build tree of the test's own: the program's folder and the shipped data
// beside it, each of whose folders holds a leftover of a write cut short,
// which only a sweep would remove.
fs::path AvvioGui::alberoDelBuild() {
    const fs::path albero = dir_ / "albero";
    const fs::path distribuiti = albero / "share/velmorakov/VelmoraKOV";
    fs::create_directories(albero / "bin");
    fs::create_directories(distribuiti);
    fs::copy(VK_SORGENTI "/data/VelmoraKOV", distribuiti,
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    const pid_t finito = prova::ProcessoFinito();
    for (const char* cartella : {"Dati", "Temperamenti"}) {
        const fs::path avanzo = distribuiti / cartella / NomeTemporaneo("Impostazioni.txt", finito, 0);
        std::ofstream(avanzo) << "avanzo";
        fs::last_write_time(avanzo, fs::file_time_type::clock::now() - 2 * EtaAvanzo);
    }
    return albero;
}

// With the shipped data read-only: the Open dialog starts on the shipped
// "Equabile.txt", which opens; a Save into the shipped folder is refused and
// said; the Save dialog proposes `proposta`, and a Save into `altrove` (when
// given) is written; then a choice, Esc and Ok, which says the settings were
// not saved and why. 0 when each step went so, else the first that did not.
int AvvioGui::soloLetturaFinoAllUscita(QWidget* principale, const fs::path& distribuiti, const QString& proposta,
                                       const std::optional<fs::path>& altrove, const char* motivo) {
    auto* sezione = principale->findChild<SezioneFile*>(QStringLiteral("SezioneFile"));
    if (!sezione) return 10;
    std::vector<QString> proposti;
    std::vector<AvvisoVisto> avvisiFile;
    const QString nelDistribuito = QString::fromStdString((distribuiti / "Temperamenti/0-Nuovo.txt").string());
    std::vector<QString> risposte = {QString::fromStdString((distribuiti / "Temperamenti/Equabile.txt").string()),
                                     nelDistribuito};
    if (altrove) risposte.push_back(QString::fromStdString(altrove->string()));
    sezione->impostaDialogo(std::make_unique<DialogoRisposte>(risposte, proposti));
    sezione->impostaAvvisi(std::make_unique<AvvisiInLista>(avvisiFile));
    auto clic = [&](const char* nome) {
        QTest::mouseClick(principale->findChild<QWidget*>(QString::fromUtf8(nome)), Qt::LeftButton);
    };
    clic("Command6");
    if (proposti.size() != 1 || proposti[0] != risposte[0]) return 11;
    if (!avvisiFile.empty()) return 12;
    clic("Command1");
    if (proposti.size() != 2 || proposti[1] != proposta) return 13;
    if (avvisiFile.size() != 1 || avvisiFile[0].titolo != "Salva Temperamento") return 14;
    for (const QString& atteso : {nelDistribuito, QStringLiteral("\u00e8 nei dati distribuiti con il programma"),
                                  QString::fromStdString(distribuiti.string() + "/"),
                                  QStringLiteral("scegli un'altra cartella")})
        if (!avvisiFile[0].testo.contains(atteso)) return 15;
    if (altrove) {
        clic("Command1");
        if (avvisiFile.size() != 1) return 16;
        if (LeggiByte(*altrove) != ByteTemperamento(stato_.temperamento)) return 17;
    }
    clic("cmdLingua");
    if (stato_.LinguaNote != "FR") return 18;
    const size_t prima = avvisiUscita_.size();
    clic("cmdEXit");
    clic("cmdEsciDalSoftware");
    if (avvisiUscita_.size() != prima + 1 || avvisiUscita_.back().titolo != "Esci dal Programma") return 19;
    for (const QString& atteso :
         {QStringLiteral("Le impostazioni non sono state salvate: i dati in uso sono quelli distribuiti con il "
                         "programma, in \"%1\", che il programma non scrive, perch\u00e9 ")
              .arg(QString::fromStdString(distribuiti.string() + "/")),
          QString::fromUtf8(motivo), QStringLiteral("Nessun file \u00e8 stato scritto.")})
        if (!avvisiUscita_.back().testo.contains(atteso)) return 20;
    return 0;
}

TEST_F(AvvioGui, RitardoDalNumeroCasualeEDallOra) {
    struct Caso {
        float r;
        OraDelGiorno ora;
        int ms;
    };
    const Caso casi[] = {{0.5f, {14, 30}, 2100}, {0.1f, {23, 0}, 2025}, {0.0f, {12, 0}, 2125}, {0.95f, {0, 59}, 2300}};
    for (const Caso& c : casi) {
        auto a = avviatore(c.r, c.ora);
        a->avvia();
        EXPECT_EQ(a->splash()->tmrVia().intervallo(), c.ms) << c.r;
        EXPECT_TRUE(a->splash()->tmrVia().abilitato());
    }
}

TEST_F(AvvioGui, RipetizioniSoloPerLeCaptionCheLeChiedono) {
    struct Caso {
        const char* nome;
        std::string file;
        int clic;
        const char* command9;
        const char* tastiera;
        const char* isto;
    };
    const Caso casi[] = {
        {"progetto", FileImpostazioni(), 0, "Colori Quinte", "Val", "Ist Y"},
        {"da ripetere",
         FileImpostazioni({{1, "\"No Colori Quinte\""}, {3, "\"Tast\""}, {4, "\"Ist N\""}}), 1,
         "No Colori Quinte", "Tast", "Ist N"},
        {"nessun file", "", 0, "Colori Quinte", "Val", "Ist Y"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        stato_ = StatoPrincipale{};
        clic9_ = clicTastiera_ = clicIsto_ = 0;
        fs::remove(file());
        if (!c.file.empty()) scriviFile(c.file);
        auto a = avviatoConPrincipale();
        ASSERT_NE(a->principale(), nullptr);
        EXPECT_EQ(clic9_, c.clic);
        EXPECT_EQ(clicTastiera_, c.clic);
        EXPECT_EQ(clicIsto_, c.clic);
        // What the user sees: the captions as saved, the view they name.
        EXPECT_EQ(trova<QAbstractButton>(*a, "Command9")->text(), c.command9);
        EXPECT_EQ(trova<QAbstractButton>(*a, "cmdTastiera")->text(), c.tastiera);
        EXPECT_EQ(trova<QAbstractButton>(*a, "cmdMostraIsto")->text(), c.isto);
        EXPECT_EQ(trova(*a, "ImgTastiera")->isVisible(), c.clic == 0);
        EXPECT_EQ(trova(*a, "lblQuinta_1")->isVisible(), c.clic == 1);
    }
}

TEST_F(AvvioGui, AltezzaDiProgettoNessunAdattamento) {
    schermo({test::Schermo1920x1080.larghezza, AltezzaProgetto});
    auto a = avviatoConPrincipale();
    EXPECT_FALSE(stato_.fattoriAdattamento.has_value());
    const VoceGeometria* v = stato_.geometria.trova("ShpVari", 8);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->alto, 5640.0f);
    EXPECT_EQ(v->altezza, 2880.0f);
    EXPECT_EQ(trova(*a, "cmdEXit")->geometry(), QRect(928, 720, 83, 33));
}

TEST_F(AvvioGui, Schermo1920x1080LaSchermataFinaleLoCopre) {
    schermo(test::Schermo1920x1080);
    auto a = avviatoConPrincipale();
    ASSERT_TRUE(stato_.fattoriAdattamento.has_value());
    const VoceGeometria* v = stato_.geometria.trova("ShpVari", 8);
    EXPECT_FLOAT_EQ(v->alto, 5650.0f * 1.40625f);
    EXPECT_FLOAT_EQ(v->altezza, 2870.0f * 1.40625f);
    a->principale()->resize(1920, 1080);
    esc(*a);
    auto* finale = trova<Schermata>(*a, "FraSchermataFinale");
    ASSERT_NE(finale, nullptr);
    EXPECT_TRUE(finale->isVisible());
    EXPECT_EQ(finale->geometry(), QRect(0, 0, 1920, 1080));
    EXPECT_EQ(trova(*a, "cmdEsciDalSoftware")->geometry().topLeft(), QPoint(1395, 990));
    SalvaSchermata(a->principale(), "schermata_finale_1920x1080");
}

TEST_F(AvvioGui, EscApreLaSchermataFinaleSenzaRitorno) {
    auto a = avviatoConPrincipale();
    // Built at its first opening, not before.
    for (const char* nome : {"FraSchermataFinale", "ImgXq", "TxtCurriculum", "cmdEsciDalSoftware", "lblScritteVarie_11"})
        EXPECT_EQ(trova(*a, nome), nullptr) << nome;
    auto* escBtn = trova<QAbstractButton>(*a, "cmdEXit");
    EXPECT_EQ(escBtn->text(), "Esc");
    EXPECT_EQ(escBtn->toolTip(), "Esci dal Programma");
    esc(*a);
    auto* finale = trova<Schermata>(*a, "FraSchermataFinale");
    ASSERT_NE(finale, nullptr);
    EXPECT_TRUE(finale->isVisible());
    EXPECT_EQ(finale->pos(), QPoint(0, 0));
    EXPECT_FALSE(escBtn->isVisible()) << "the main page is covered";
    EXPECT_EQ(trova<QPlainTextEdit>(*a, "TxtCurriculum")->toPlainText(), TestoCurriculum());
    EXPECT_GT(TestoCurriculum().size(), 1000);
    EXPECT_EQ(trova<QAbstractButton>(*a, "cmdEsciDalSoftware")->text(), "Ok");
    // Nothing on the screen leads back: only "Ok" acts.
    int pulsanti = 0;
    for (auto* b : finale->findChildren<QAbstractButton*>()) pulsanti += b->isVisible();
    EXPECT_EQ(pulsanti, 1);
    SalvaSchermata(a->principale(), "schermata_finale");
}

TEST_F(AvvioGui, OkScriveLeImpostazioniEChiude) {
    scriviFile(FileImpostazioni({{2, "\"EN\""}}));
    auto a = avviatoConPrincipale();
    a->TmrScaricaSplash_Timer();
    // Two presses of "+" from level 6.
    auto* piu = trova(*a, "cmdVelocità_1");
    ASSERT_NE(piu, nullptr);
    QTest::mouseClick(piu, Qt::LeftButton);
    QTest::mouseClick(piu, Qt::LeftButton);
    esc(*a);
    ok(*a);
    EXPECT_EQ(terminazioni_, 1);
    EXPECT_FALSE(a->principale()->isVisible());
    std::string atteso = FileImpostazioni({{2, "\"EN\""}, {6, "\"8\""}, {12, "12632319"}, {13, "12632319"},
                                            {17, "80"}, {18, "80"}});
    EXPECT_EQ(*LeggiByte(file()), atteso);
}

TEST_F(AvvioGui, OkCheNonRiesceAScrivereLoDiceEChiude) {
    auto& avvisi = avvisiUscita_;
    struct Caso {
        const char* nome;
        bool cartellaMancante;  // else a file may not grow past 64 bytes, as on a full disk
        const char* motivo;
        const char* resta;
    };
    const Caso casi[] = {
        {"cartella mancante", true, "No such file or directory", "Nessun file \xC3\xA8 stato scritto."},
        {"disco pieno", false, "File too large", "Un file gi\xC3\xA0 presente \xC3\xA8 rimasto com'era."}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        avvisi.clear();
        terminazioni_ = 0;
        stato_ = StatoPrincipale{};
        scriviFile("vecchio");
        auto a = avviatoConPrincipale();
        // Not a settings file: said at start, and set aside only by a write that succeeds.
        ASSERT_EQ(avvisi.size(), 1u);
        avvisi.clear();
        a->TmrScaricaSplash_Timer();
        if (c.cartellaMancante) stato_.percorsi.CartellaDati = cartellaDati_ + "manca/";
        const std::string atteso = (fs::path(stato_.percorsi.CartellaDati) / "Impostazioni.txt").string();
        auto esci = [&] {
            esc(*a);
            ok(*a);
            if (terminazioni_ != 1 || a->principale()->isVisible()) return 1;
            if (avvisi.size() != 1 || avvisi[0].titolo != "Esci dal Programma") return 2;
            if (!avvisi[0].testo.contains(QString::fromStdString(atteso))) return 3;
            if (!avvisi[0].testo.contains(QString::fromUtf8(c.motivo))) return 4;
            if (!avvisi[0].testo.endsWith(QString::fromUtf8(c.resta))) return 5;
            return 0;
        };
        EXPECT_EQ(c.cartellaMancante ? esci() : prova::ConLimiteFileInUnProcessoNuovo(64, esci), 0);
        EXPECT_EQ(*LeggiByte(file()), "vecchio");
        EXPECT_EQ(std::distance(fs::directory_iterator(dir_), {}), 1);
    }
}

TEST_F(AvvioGui, UnaPrimaCopiaNonRiuscitaLoDiceUnaVoltaAllAvvio) {
    // An installation the user cannot write, copied at the first start into
    // the user's folder, on a disk that takes no file past 500 bytes.
    const fs::path sistema = dir_ / "sistema";
    fs::create_directories(sistema);
    // Copied over itself by the child that runs the disk-limited start.
    fs::copy(VK_SORGENTI "/data/VelmoraKOV", sistema / "VelmoraKOV",
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    const std::string utente = (dir_ / "utente").string() + "/";
    const OperazioniDisco disco = DiscoReale();
    auto carica = [&] {
        avvisiUscita_.clear();
        stato_ = StatoPrincipale{};
        return CaricaFinestraPrincipale(stato_, [&](PassiCaricamento& p) {
            p.sondaCartelle = [&] {
                CartelleUtente u;
                u.dati = utente;
                stato_.percorsi = CercaPercorsiScrivibili({sistema.string() + "/", utente}, u, Piattaforma::Linux, disco);
            };
        });
    };
    const int esito = prova::ConLimiteFileInUnProcessoNuovo(500, [&] {
        const auto prima = Contenuto(sistema);
        auto f = carica();
        if (stato_.percorsi.CartellaDati != sistema.string() + "/VelmoraKOV/Dati/") return 1;
        if (avvisiUscita_.size() != 1 || avvisiUscita_[0].titolo != "Avvio del Programma") return 2;
        const QString& testo = avvisiUscita_[0].testo;
        for (const std::string& atteso :
             {"La cartella dei dati non \xC3\xA8 stata copiata in \"" + utente + "VelmoraKOV/\":\n",
              std::string("Equabile.txt"), std::string("File too large"),
              "Si usano i dati distribuiti con il programma, in \"" + sistema.string() +
                  "/VelmoraKOV/\", in sola lettura: all'uscita le impostazioni non saranno salvate, e i "
                  "temperamenti si salvano in un'altra cartella. La prossima partenza prover\xC3\xA0 di nuovo a "
                  "copiarla."})
            if (!testo.contains(QString::fromStdString(atteso))) return 3;
        // Said once: the window goes on, reading the installed folder and writing nothing there.
        f->show();
        QCoreApplication::processEvents();
        if (avvisiUscita_.size() != 1) return 4;
        // No home known here: the Save dialog proposes the bare name.
        if (const int e = soloLetturaFinoAllUscita(f.get(), sistema / "VelmoraKOV", QStringLiteral("0-Nuovo.txt"),
                                                   std::nullopt, "File too large"))
            return e;
        return Contenuto(sistema) == prima ? 0 : 5;
    });
    EXPECT_EQ(esito, 0);
    // The next start has room: the copy is made, and nothing is said.
    auto f = carica();
    EXPECT_EQ(stato_.percorsi.CartellaDati, utente + "VelmoraKOV/Dati/");
    EXPECT_FALSE(stato_.percorsi.SolaLettura);
    EXPECT_TRUE(avvisiUscita_.empty());
    EXPECT_EQ(LeggiByte(utente + "VelmoraKOV/Temperamenti/Equabile.txt"),
              LeggiByte(sistema / "VelmoraKOV/Temperamenti/Equabile.txt"));
}

// A data home the program cannot write: it runs on the shipped data, which
// after a start, an Open, a Save, Esc and Ok is byte for byte as it was, its
// leftovers too; each step says what it did not do, and why.
TEST_F(AvvioGui, SenzaUnaCartellaDeiDatiScrivibileIDatiDistribuitiRestanoComErano) {
    const fs::path albero = alberoDelBuild();
    const fs::path distribuiti = albero / "share/velmorakov/VelmoraKOV";
    const auto prima = Contenuto(distribuiti);
    ASSERT_EQ(prima.size(), 4u);
    const fs::path casa = dir_ / "casa";
    fs::create_directories(casa);
    std::ofstream(dir_ / "un file") << "non una cartella";
    const fs::path chiusa = dir_ / "chiusa";
    fs::create_directories(chiusa);
    fs::permissions(chiusa, fs::perms::owner_read | fs::perms::owner_exec);
    fs::create_symlink(albero / "share/velmorakov", dir_ / "collegamento");
    const std::string dentro = "\xC3\xA8 dentro i dati distribuiti con il programma, \"" + distribuiti.string() +
                               "/\", che il programma non scrive.";
    // Where the copy failed, the next start tries it again and says so; not
    // where the writer refused it, as it will at every start.
    struct Caso {
        const char* nome;
        std::optional<std::string> xdg, home;
        const char* motivo;
        bool salta;
        bool riprova;
    };
    const Caso casi[] = {
        {"XDG_DATA_HOME che non si scrive", chiusa.string(), casa.string(), "Permission denied",
         ::access(chiusa.c_str(), W_OK) == 0, true},  // root writes there all the same
        // One that root cannot write either.
        {"XDG_DATA_HOME in /sys", std::string("/sys/velmorakov"), casa.string(), "\"/sys/velmorakov/VelmoraKOV/\": ",
         !fs::is_directory("/sys/kernel"), true},
        {"XDG_DATA_HOME attraverso un file normale", (dir_ / "un file/dati").string(), casa.string(),
         "Not a directory", false, true},
        // The shipped folder itself, by any spelling.
        {"XDG_DATA_HOME i dati distribuiti", (albero / "share/velmorakov").string(), casa.string(), dentro.c_str(),
         false, false},
        {"XDG_DATA_HOME i dati distribuiti con la barra", (albero / "share/velmorakov/").string(), casa.string(),
         dentro.c_str(), false, false},
        {"XDG_DATA_HOME i dati distribuiti con un punto", (albero / "share/./velmorakov").string(), casa.string(),
         dentro.c_str(), false, false},
        {"XDG_DATA_HOME un collegamento ai dati distribuiti", (dir_ / "collegamento").string(), casa.string(),
         dentro.c_str(), false, false},
        {"senza HOME n\xC3\xA9 XDG_DATA_HOME, e l'account senza casa", std::nullopt, std::nullopt,
         "c'\xC3\xA8 una cartella per i dati dell'utente:\nn\xC3\xA9 XDG_DATA_HOME n\xC3\xA9 HOME indicano una "
         "cartella con un percorso assoluto, e l'account dell'utente non ne ha una.",
         false, false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        if (c.salta) {
            std::cout << "[ SALTATO  ] " << c.nome << ": this user writes into a folder without the right to\n";
            continue;
        }
        avvisiUscita_.clear();
        terminazioni_ = 0;
        stato_ = StatoPrincipale{};
        sonda_ = [&] {
            stato_.percorsi = CercaPercorsiDaAmbiente((albero / "bin").string(), c.xdg ? c.xdg->c_str() : nullptr,
                                                      c.home ? c.home->c_str() : nullptr, [] { return std::string(); });
        };
        auto a = avviatoConPrincipale();
        EXPECT_EQ(stato_.percorsi.CartellaDati, (distribuiti / "Dati").string() + "/");
        ASSERT_EQ(avvisiUscita_.size(), 1u);
        EXPECT_EQ(avvisiUscita_[0].titolo, "Avvio del Programma");
        for (const std::string& atteso :
             {std::string(c.motivo), "Si usano i dati distribuiti con il programma, in \"" + distribuiti.string() +
                                         "/\", in sola lettura: all'uscita le impostazioni non saranno salvate"})
            EXPECT_TRUE(avvisiUscita_[0].testo.contains(QString::fromStdString(atteso))) << atteso;
        EXPECT_EQ(avvisiUscita_[0].testo.contains(QStringLiteral("La prossima partenza prover\u00e0 di nuovo a copiarla.")),
                  c.riprova);
        a->TmrScaricaSplash_Timer();
        // The home is proposed for saving; with none known, the bare name.
        const QString proposta = c.home ? QString::fromStdString((casa / "0-Nuovo.txt").string())
                                        : QStringLiteral("0-Nuovo.txt");
        EXPECT_EQ(soloLetturaFinoAllUscita(a->principale(), distribuiti, proposta, dir_ / "salvati.txt", c.motivo), 0);
        EXPECT_EQ(terminazioni_, 1);
        EXPECT_EQ(Contenuto(distribuiti), prima);
        EXPECT_TRUE(fs::is_empty(chiusa));
        fs::remove(dir_ / "salvati.txt");
    }
}

// The shipped folder shown elsewhere by a bind mount is the same folder: as
// the data home (a mount of it, or of the folder above it), the run is
// read-only and says so, as for a link; as the user's own data and
// temperament folders, the start says "Ok" will not save, and Save there is
// refused. Nothing shipped is written. The mounts are made in a child of a
// mount namespace of its own.
TEST_F(AvvioGui, UnMontaggioDeiDatiDistribuitiNonSiScrive) {
    const fs::path albero = alberoDelBuild();
    const fs::path distribuiti = albero / "share/velmorakov/VelmoraKOV";
    const fs::path casa = dir_ / "casa", utente = dir_ / "utente/VelmoraKOV";
    for (const fs::path& c : {casa, dir_ / "m1", dir_ / "m2", utente / "Dati", utente / "Temperamenti"})
        fs::create_directories(c);
    const std::string parole =
        "dati distribuiti con il programma, \"" + distribuiti.string() + "/\", che il programma non scrive.";
    const int esito = prova::InUnProcessoNuovo([&] {
        if (!prova::SpazioDiMontaggioProprio() || !prova::MontaInPiu(albero / "share/velmorakov", dir_ / "m1") ||
            !prova::MontaInPiu(albero / "share", dir_ / "m2") ||
            !prova::MontaInPiu(distribuiti / "Dati", utente / "Dati") ||
            !prova::MontaInPiu(distribuiti / "Temperamenti", utente / "Temperamenti"))
            return prova::NonPuoMontare;
        const auto prima = Contenuto(distribuiti);
        // Save into the shipped temperaments by the path the user sees.
        auto salvaIn = [&](Avviatore& a, const fs::path& file) {
            std::vector<QString> proposti;
            std::vector<AvvisoVisto> avvisiFile;
            auto* sezione = a.principale()->findChild<SezioneFile*>(QStringLiteral("SezioneFile"));
            sezione->impostaDialogo(std::make_unique<DialogoRisposte>(
                std::vector<QString>{QString::fromStdString(file.string())}, proposti));
            sezione->impostaAvvisi(std::make_unique<AvvisiInLista>(avvisiFile));
            QTest::mouseClick(trova(a, "Command1"), Qt::LeftButton);
            EXPECT_EQ(avvisiFile.size(), 1u);
            EXPECT_TRUE(!avvisiFile.empty() &&
                        avvisiFile[0].testo.contains(QStringLiteral("\u00e8 nei dati distribuiti con il programma")));
            return proposti.empty() ? QString() : proposti[0];
        };
        // Past the splash, Save by that path, a change of notation, Esc, Ok:
        // the program ends once, nothing shipped is written, and the words
        // at the exit are given back.
        auto salvaEdEsci = [&](Avviatore& a, const fs::path& file, const fs::path& proposto) {
            a.TmrScaricaSplash_Timer();
            EXPECT_EQ(salvaIn(a, file), QString::fromStdString(proposto.string()));
            QTest::mouseClick(trova(a, "cmdLingua"), Qt::LeftButton);
            esc(a);
            ok(a);
            EXPECT_EQ(terminazioni_, 1);
            EXPECT_EQ(avvisiUscita_.size(), 2u);
            EXPECT_EQ(Contenuto(distribuiti), prima);
            return avvisiUscita_.size() == 2 ? avvisiUscita_[1].testo : QString();
        };
        for (const fs::path& xdg : {dir_ / "m1", dir_ / "m2/velmorakov"}) {
            SCOPED_TRACE(xdg.string());
            avvisiUscita_.clear();
            terminazioni_ = 0;
            stato_ = StatoPrincipale{};
            sonda_ = [&] {
                stato_.percorsi = CercaPercorsiDaAmbiente((albero / "bin").string(), xdg.c_str(), casa.c_str());
            };
            auto a = avviatoConPrincipale();
            EXPECT_EQ(stato_.percorsi.CartellaDati, (distribuiti / "Dati").string() + "/");
            EXPECT_EQ(avvisiUscita_.size(), 1u);
            if (avvisiUscita_.size() != 1) continue;
            EXPECT_EQ(avvisiUscita_[0].testo.toStdString(),
                      "La cartella dei dati non \xC3\xA8 stata copiata in \"" + (xdg / "VelmoraKOV").string() +
                          "/\":\n\xC3\xA8 dentro i " + parole +
                          "\nSi usano i dati distribuiti con il programma, in \"" + distribuiti.string() +
                          "/\", in sola lettura: all'uscita le impostazioni non saranno salvate, e i temperamenti si "
                          "salvano in un'altra cartella.");
            // The home is proposed; the name the issue's user typed is refused.
            EXPECT_TRUE(salvaEdEsci(*a, xdg / "VelmoraKOV/Temperamenti/0-Nuovo.txt", casa / "0-Nuovo.txt")
                            .startsWith(QString::fromStdString(
                                "Le impostazioni non sono state salvate: i dati in uso sono quelli distribuiti con il "
                                "programma, in \"" + distribuiti.string() + "/\", che il programma non scrive")));
        }
        // The user's own folder, with the shipped data and temperament folders in it.
        avvisiUscita_.clear();
        terminazioni_ = 0;
        stato_ = StatoPrincipale{};
        sonda_ = [&] {
            stato_.percorsi =
                CercaPercorsiDaAmbiente((albero / "bin").string(), (dir_ / "utente").c_str(), casa.c_str());
        };
        auto a = avviatoConPrincipale();
        EXPECT_EQ(stato_.percorsi.CartellaDati, (utente / "Dati").string() + "/");
        const std::string perche = "il file \xC3\xA8 nei " + parole;
        EXPECT_EQ(avvisiUscita_.size(), 1u);
        if (!avvisiUscita_.empty()) {
            EXPECT_EQ(avvisiUscita_[0].testo.toStdString(),
                      "Con \"Ok\" all'uscita le impostazioni non si potranno salvare nel file \"" +
                          (utente / "Dati/Impostazioni.txt").string() + "\":\n" + perche);
        }
        EXPECT_TRUE(salvaEdEsci(*a, utente / "Temperamenti/0-Nuovo.txt", utente / "Temperamenti/0-Nuovo.txt")
                        .contains(QString::fromStdString(perche)));
        return ::testing::Test::HasFailure() ? 1 : 0;
    });
    if (esito == prova::NonPuoMontare) GTEST_SKIP() << prova::PercheNonMonta;
    EXPECT_EQ(esito, 0);
}

// With HOME unset the home is the account's: the user's folder is made
// there, and "Ok" writes into it; a Save into the shipped data is refused.
TEST_F(AvvioGui, SenzaHomeLaCasaDellAccount) {
    const fs::path albero = alberoDelBuild();
    const fs::path distribuiti = albero / "share/velmorakov/VelmoraKOV";
    const auto prima = Contenuto(distribuiti);
    const fs::path conto = dir_ / "conto";
    fs::create_directories(conto);
    sonda_ = [&] {
        stato_.percorsi = CercaPercorsiDaAmbiente((albero / "bin").string(), nullptr, nullptr,
                                                  [&] { return conto.string(); });
    };
    auto a = avviatoConPrincipale();
    const fs::path utente = conto / ".local/share/VelmoraKOV";
    EXPECT_EQ(stato_.percorsi.CartellaDati, (utente / "Dati").string() + "/");
    EXPECT_TRUE(avvisiUscita_.empty());
    // Saving goes to the user's folder; the shipped one is refused here too.
    std::vector<QString> proposti;
    std::vector<AvvisoVisto> avvisiFile;
    auto* sezione = a->principale()->findChild<SezioneFile*>(QStringLiteral("SezioneFile"));
    ASSERT_NE(sezione, nullptr);
    sezione->impostaDialogo(std::make_unique<DialogoRisposte>(
        std::vector<QString>{QString::fromStdString((distribuiti / "Temperamenti/Mio.txt").string())}, proposti));
    sezione->impostaAvvisi(std::make_unique<AvvisiInLista>(avvisiFile));
    QTest::mouseClick(trova(*a, "Command1"), Qt::LeftButton);
    ASSERT_EQ(proposti.size(), 1u);
    EXPECT_EQ(proposti[0], QString::fromStdString((utente / "Temperamenti/0-Nuovo.txt").string()));
    ASSERT_EQ(avvisiFile.size(), 1u);
    EXPECT_TRUE(avvisiFile[0].testo.contains(QStringLiteral("\u00e8 nei dati distribuiti con il programma")));
    QTest::mouseClick(trova(*a, "cmdLingua"), Qt::LeftButton);
    esc(*a);
    ok(*a);
    EXPECT_EQ(terminazioni_, 1);
    EXPECT_TRUE(avvisiUscita_.empty());
    EXPECT_EQ(LeggiByte(utente / "Dati/Impostazioni.txt"), FileImpostazioni({{2, "\"FR\""}}));
    EXPECT_EQ(Contenuto(distribuiti), prima);
}

TEST_F(AvvioGui, UnFileDiImpostazioniCheNonSiPrendeLoDiceUnaVoltaEOkLoConserva) {
    // The user's choices in forms the reading cannot take whole.
    std::string soloCR = FileImpostazioni({{2, "\"EN\""}});
    for (size_t i = soloCR.find("\r\n"); i != std::string::npos; i = soloCR.find("\r\n", i)) soloCR.erase(i + 1, 1);
    struct Caso {
        const char* nome;
        std::string byte;
        const char* motivo;
    };
    const Caso casi[] = {
        {"solo CR", soloCR, "solo CR"},
        {"segno BOM", "\xEF\xBB\xBF" + FileImpostazioni({{1, "\"No Colori Quinte\""}, {2, "\"EN\""}}),
         "il segno BOM di UTF-8"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        avvisiUscita_.clear();
        terminazioni_ = 0;
        stato_ = StatoPrincipale{};
        for (const auto& f : fs::directory_iterator(dir_)) fs::remove(f.path());
        scriviFile(c.byte);
        auto a = avviatoConPrincipale();
        ASSERT_EQ(avvisiUscita_.size(), 1u);
        EXPECT_EQ(avvisiUscita_[0].titolo, "Avvio del Programma");
        const fs::path accanto = dir_ / "Impostazioni.txt.illeggibile";
        for (const std::string& atteso : {file().string(), std::string(c.motivo), accanto.string()})
            EXPECT_TRUE(avvisiUscita_[0].testo.contains(QString::fromStdString(atteso))) << atteso;
        EXPECT_EQ(stato_.LinguaNote, "IT");
        a->TmrScaricaSplash_Timer();
        QCoreApplication::processEvents();
        esc(*a);
        ok(*a);
        EXPECT_EQ(terminazioni_, 1);
        EXPECT_EQ(avvisiUscita_.size(), 1u) << "said once, and the save succeeds";
        EXPECT_EQ(LeggiByte(accanto), c.byte);
        EXPECT_EQ(*LeggiByte(file()), FileImpostazioni());
    }
}

// A user with a folder of their own starts a build tree whose earlier
// version kept other choices beside it: the start says where, once, and the
// run uses the user's folder, taking nothing from the other.
TEST_F(AvvioGui, UnaCartellaPrecedenteDiversaLaDiceUnaVoltaAllAvvio) {
    const fs::path albero = alberoDelBuild();
    const fs::path precedente = albero / "share/VelmoraKOV";
    fs::create_directories(precedente / "Dati");
    std::ofstream(precedente / "Dati/Impostazioni.txt", std::ios::binary) << FileImpostazioni({{2, "\"EN\""}});
    const fs::path xdg = dir_ / "dati";
    fs::create_directories(xdg / "VelmoraKOV/Dati");
    std::ofstream(xdg / "VelmoraKOV/Dati/Impostazioni.txt", std::ios::binary) << FileImpostazioni({{2, "\"DE\""}});
    sonda_ = [&] {
        stato_.percorsi = CercaPercorsiDaAmbiente((albero / "bin").string(), xdg.c_str(), dir_.c_str());
    };
    for (const bool prima : {true, false}) {
        SCOPED_TRACE(prima ? "prima partenza" : "seconda partenza");
        avvisiUscita_.clear();
        stato_ = StatoPrincipale{};
        auto a = avviatoConPrincipale();
        EXPECT_EQ(stato_.LinguaNote, "DE");
        ASSERT_EQ(avvisiUscita_.size(), prima ? 1u : 0u);
        if (!prima) break;
        EXPECT_EQ(avvisiUscita_[0].titolo, "Avvio del Programma");
        for (const std::string& atteso :
             {"In \"" + precedente.string() + "/\" ci sono i dati di una versione precedente del programma",
              "\"" + (xdg / "VelmoraKOV").string() + "/\", che \xC3\xA8 quella in uso.",
              std::string("Da quella cartella non \xC3\xA8 stato preso nulla"),
              "rinomina la tua in \"" + (xdg / "VelmoraKOV").string() + ".prima/\"",
              "copia quella al suo posto, come \"" + (xdg / "VelmoraKOV").string() + "/\"."})
            EXPECT_TRUE(avvisiUscita_[0].testo.contains(QString::fromStdString(atteso))) << atteso;
        // No document the user may not have.
        EXPECT_FALSE(avvisiUscita_[0].testo.contains(QStringLiteral("README")));
    }
    EXPECT_EQ(LeggiByte(precedente / "Dati/Impostazioni.txt"), FileImpostazioni({{2, "\"EN\""}}));
}

// The notice of an earlier folder promises not to come again only where its
// record was written, so that the next start finds it: otherwise it says
// what kept the record from being written, and the next start says it again.
TEST_F(AvvioGui, UnaCartellaPrecedenteNonSiPromettaDiTacereSeNonSiAnnota) {
    const fs::path albero = alberoDelBuild();
    const fs::path distribuiti = albero / "share/velmorakov/VelmoraKOV";
    const fs::path precedente = albero / "share/VelmoraKOV";
    fs::create_directories(precedente / "Dati");
    std::ofstream(precedente / "Dati/Impostazioni.txt", std::ios::binary) << FileImpostazioni({{2, "\"EN\""}});
    const fs::path xdg = dir_ / "dati", radice = xdg / "VelmoraKOV", registro = radice / ".cartelle-precedenti";
    sonda_ = [&] {
        stato_.percorsi = CercaPercorsiDaAmbiente((albero / "bin").string(), xdg.c_str(), dir_.c_str());
    };
    const bool root = ::geteuid() == 0;  // root reads and writes past the rights
    struct Caso {
        const char* nome;
        std::function<void()> prepara;
        const char* perche;  // why it was not recorded; null: it was
    };
    const Caso casi[] = {
        {"registro scrivibile", [] {}, nullptr},
        {"una cartella al posto del registro", [&] { fs::create_directories(registro); }, "Is a directory."},
        {"una FIFO al posto del registro", [&] { ASSERT_EQ(::mkfifo(registro.c_str(), 0600), 0); },
         "non \xC3\xA8 un file normale."},
        {"un collegamento nei dati distribuiti",
         [&] { fs::create_symlink(distribuiti / "Dati/.cartelle-precedenti", registro); },
         "il file \xC3\xA8 nei dati distribuiti con il programma"},
        {"un collegamento in una cartella che non c'\xC3\xA8",
         [&] { fs::create_symlink(dir_ / "nessuna/registro", registro); }, "No such file or directory."},
        {"un collegamento in cerchio", [&] { fs::create_symlink(registro, registro); },
         "Too many levels of symbolic links."},
        {"un registro illeggibile",
         [&] {
             std::ofstream(registro) << "/altra/VelmoraKOV/\n";
             fs::permissions(registro, fs::perms::none);
         },
         root ? nullptr : "il file non si pu\xC3\xB2 leggere."},
        {"la cartella dei dati in sola lettura",
         [&] { fs::permissions(radice, fs::perms::owner_read | fs::perms::owner_exec); },
         root ? nullptr : "Permission denied."},
    };
    const QString promessa = QStringLiteral("Questo avviso non sar\u00e0 ripetuto.");
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        if (fs::exists(radice)) fs::permissions(radice, fs::perms::owner_all);
        fs::remove_all(xdg);
        fs::create_directories(radice / "Dati");
        std::ofstream(radice / "Dati/Impostazioni.txt", std::ios::binary) << FileImpostazioni({{2, "\"DE\""}});
        c.prepara();
        for (const bool prima : {true, false}) {
            SCOPED_TRACE(prima ? "prima partenza" : "seconda partenza");
            avvisiUscita_.clear();
            stato_ = StatoPrincipale{};
            auto a = avviatoConPrincipale();
            EXPECT_EQ(stato_.LinguaNote, "DE");
            if (!prima && c.perche == nullptr) {
                EXPECT_TRUE(avvisiUscita_.empty()) << "promised not to come again";
                break;
            }
            ASSERT_EQ(avvisiUscita_.size(), 1u);
            const QString& testo = avvisiUscita_[0].testo;
            EXPECT_TRUE(testo.startsWith(QString::fromStdString("In \"" + precedente.string() + "/\" ci sono")));
            EXPECT_TRUE(testo.contains(QString::fromStdString("copia quella al suo posto, come \"" + radice.string() +
                                                              "/\".")));
            if (c.perche == nullptr) {
                EXPECT_TRUE(testo.endsWith(promessa)) << testo.toStdString();
                continue;
            }
            EXPECT_FALSE(testo.contains(promessa));
            EXPECT_TRUE(testo.contains(QString::fromStdString(
                "Non si \xC3\xA8 potuto annotare in \"" + registro.string() +
                "\" che questo avviso \xC3\xA8 stato dato, e potr\xC3\xA0 essere ripetuto: " + c.perche)))
                << testo.toStdString();
        }
    }
    fs::permissions(radice, fs::perms::owner_all);
    EXPECT_FALSE(fs::exists(distribuiti / "Dati/.cartelle-precedenti"));
}

// Something other than a file in place of the settings: said at start, before
// the run's choices, and "Ok" does what was said.
TEST_F(AvvioGui, AlPostoDelFileDelleImpostazioniAltroLoDiceAllAvvio) {
    struct Caso {
        const char* nome;
        std::function<void(const fs::path&)> prepara;
        std::vector<std::string> avvio;  // what the start says, beside the file's name
        std::vector<std::string> uscita;  // what "Ok" says; none when it writes
    };
    const std::string nonSalva = "con \"Ok\" all'uscita le impostazioni non si potranno salvare.";
    const fs::path vero = dir_ / "vero/Impostazioni.txt";
    const Caso casi[] = {
        {"cartella", [](const fs::path& f) { fs::create_directories(f); },
         {"al suo posto c'\xC3\xA8 una cartella.", "La cartella resta com'\xC3\xA8, e " + nonSalva},
         {"Is a directory", "Al suo posto c'\xC3\xA8 ancora una cartella."}},
        {"FIFO", [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); },
         {"al suo posto c'\xC3\xA8 una FIFO, non un file normale.", "Resta com'\xC3\xA8, e " + nonSalva},
         {"non \xC3\xA8 un file normale", "Al suo posto c'\xC3\xA8 ancora una FIFO."}},
        {"collegamento a un file che non c'\xC3\xA8",
         [&](const fs::path& f) {
             fs::create_directories(vero.parent_path());
             fs::create_symlink(vero, f);
         },
         {"\xC3\xA8 un collegamento a \"" + vero.string() + "\", che non c'\xC3\xA8.",
          "Con \"Ok\" all'uscita le impostazioni saranno scritte in \"" + vero.string() + "\""},
         {}},
        {"collegamento in una cartella che non c'\xC3\xA8", [&](const fs::path& f) { fs::create_symlink(vero, f); },
         {"in una cartella che non c'\xC3\xA8.", "C" + nonSalva.substr(1)},
         {"No such file or directory", "Il collegamento \xC3\xA8 rimasto com'era, e il file che indica, \"" +
                                           vero.string() + "\", non \xC3\xA8 stato scritto."}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        for (const auto& f : fs::directory_iterator(dir_)) fs::remove_all(f.path());
        avvisiUscita_.clear();
        terminazioni_ = 0;
        stato_ = StatoPrincipale{};
        c.prepara(file());
        auto a = avviatoConPrincipale();
        ASSERT_EQ(avvisiUscita_.size(), 1u);
        EXPECT_EQ(avvisiUscita_[0].titolo, "Avvio del Programma");
        EXPECT_TRUE(avvisiUscita_[0].testo.startsWith(QString::fromStdString(
            "Il file delle impostazioni \"" + file().string() + "\" non \xC3\xA8 stato letto:\n")));
        for (const std::string& atteso : c.avvio)
            EXPECT_TRUE(avvisiUscita_[0].testo.contains(QString::fromStdString(atteso))) << atteso;
        a->TmrScaricaSplash_Timer();
        QTest::mouseClick(trova(*a, "cmdLingua"), Qt::LeftButton);
        esc(*a);
        ok(*a);
        EXPECT_EQ(terminazioni_, 1);
        ASSERT_EQ(avvisiUscita_.size(), c.uscita.empty() ? 1u : 2u);
        if (c.uscita.empty()) {
            EXPECT_TRUE(fs::is_symlink(file()));
            EXPECT_EQ(LeggiByte(vero), FileImpostazioni({{2, "\"FR\""}}));
            continue;
        }
        EXPECT_EQ(avvisiUscita_[1].titolo, "Esci dal Programma");
        EXPECT_TRUE(avvisiUscita_[1].testo.startsWith(QString::fromStdString(
            "Le impostazioni non sono state salvate nel file \"" + file().string() + "\":\n")));
        for (const std::string& atteso : c.uscita)
            EXPECT_TRUE(avvisiUscita_[1].testo.contains(QString::fromStdString(atteso))) << atteso;
    }
}

// A settings file that is a link to the shipped one: it is read, and the
// start says "Ok" will not keep the choices, and why, as "Ok" then does.
TEST_F(AvvioGui, UnCollegamentoAlleImpostazioniDistribuiteLoDiceAllAvvio) {
    const fs::path distribuiti = dir_ / "share/velmorakov/VelmoraKOV";
    fs::create_directories(distribuiti / "Dati");
    const std::string scelte = FileImpostazioni({{2, "\"EN\""}});
    std::ofstream(distribuiti / "Dati/Impostazioni.txt", std::ios::binary) << scelte;
    fs::create_symlink(distribuiti / "Dati/Impostazioni.txt", file());
    sonda_ = [&] {
        stato_.percorsi.CartellaDati = cartellaDati_;
        stato_.percorsi.Scrittura = Scrittore({distribuiti.string() + "/"});
    };
    auto a = avviatoConPrincipale();
    EXPECT_EQ(stato_.LinguaNote, "EN");
    const std::string perche = "il file \xC3\xA8 nei dati distribuiti con il programma, \"" + distribuiti.string() +
                               "/\", che il programma non scrive.";
    ASSERT_EQ(avvisiUscita_.size(), 1u);
    EXPECT_EQ(avvisiUscita_[0].titolo, "Avvio del Programma");
    EXPECT_EQ(avvisiUscita_[0].testo.toStdString(),
              "Con \"Ok\" all'uscita le impostazioni non si potranno salvare nel file \"" + file().string() + "\":\n" +
                  perche);
    a->TmrScaricaSplash_Timer();
    QTest::mouseClick(trova(*a, "cmdLingua"), Qt::LeftButton);
    esc(*a);
    ok(*a);
    EXPECT_EQ(terminazioni_, 1);
    ASSERT_EQ(avvisiUscita_.size(), 2u);
    EXPECT_TRUE(avvisiUscita_[1].testo.contains(QString::fromStdString(perche)));
    EXPECT_EQ(LeggiByte(distribuiti / "Dati/Impostazioni.txt"), scelte);
}

// The name said at start taken before "Ok" (another instance closing): the
// file goes to the next one, and the closing says which.
TEST_F(AvvioGui, OkDiceDoveConservaSeIlNomeDettoEPreso) {
    scriviFile("\xEF\xBB\xBF" + FileImpostazioni({{2, "\"EN\""}}));
    auto a = avviatoConPrincipale();
    ASSERT_EQ(avvisiUscita_.size(), 1u);
    const fs::path detto = dir_ / "Impostazioni.txt.illeggibile";
    std::ofstream(detto, std::ios::binary) << "altra";
    a->TmrScaricaSplash_Timer();
    esc(*a);
    ok(*a);
    EXPECT_EQ(terminazioni_, 1);
    ASSERT_EQ(avvisiUscita_.size(), 2u);
    EXPECT_EQ(avvisiUscita_[1].titolo, "Esci dal Programma");
    const fs::path usato = dir_ / "Impostazioni.txt.illeggibile.2";
    for (const fs::path& p : {usato, detto})
        EXPECT_TRUE(avvisiUscita_[1].testo.contains(QString::fromStdString(p.string()))) << p;
    EXPECT_EQ(LeggiByte(detto), "altra");
    EXPECT_EQ(LeggiByte(usato), "\xEF\xBB\xBF" + FileImpostazioni({{2, "\"EN\""}}));
}

// "Ok" on a full disk, where the file set aside cannot go back to its place
// (a system that refuses the rename back): the closing says where it is kept.
TEST_F(AvvioGui, OkCheNonScriveDiceDoveRestaIlFileMessoDaParte) {
    const std::string vecchio = "\xEF\xBB\xBF" + FileImpostazioni({{2, "\"EN\""}});
    scriviFile(vecchio);
    auto a = avviatoConPrincipale();
    ASSERT_EQ(avvisiUscita_.size(), 1u);
    a->TmrScaricaSplash_Timer();
    const fs::path accanto = dir_ / "Impostazioni.txt.illeggibile";
    const int esito = prova::ConLimiteFileInUnProcessoNuovo(64, [&] {
        if (!prova::NegaChiamate({__NR_renameat2}, EPERM)) return 100;
        esc(*a);
        ok(*a);
        if (terminazioni_ != 1 || avvisiUscita_.size() != 2) return 1;
        const QString& testo = avvisiUscita_[1].testo;
        if (avvisiUscita_[1].titolo != "Esci dal Programma") return 2;
        for (const std::string& atteso : {file().string(), std::string("File too large"), accanto.string()})
            if (!testo.contains(QString::fromStdString(atteso))) return 3;
        return 0;
    });
    EXPECT_EQ(esito, 0);
    EXPECT_FALSE(fs::exists(file()));
    EXPECT_EQ(LeggiByte(accanto), vecchio);
}

TEST_F(AvvioGui, ChiusureSenzaOkNonScrivono) {
    struct Caso {
        const char* nome;
        bool conSplash;  // the splash still loaded
        bool primaEsc;
    };
    const Caso casi[] = {{"dopo la consegna", false, false},
                         {"con lo splash ancora caricato", true, false},
                         {"dalla schermata finale", false, true}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        terminazioni_ = 0;
        stato_ = StatoPrincipale{};
        scriviFile("vecchio");
        auto a = avviatoConPrincipale();
        if (!c.conSplash) a->TmrScaricaSplash_Timer();
        if (c.primaEsc) esc(*a);
        stato_.LinguaNote = "DE";
        a->principale()->close();
        EXPECT_EQ(terminazioni_, 1);
        EXPECT_EQ(a->splash(), nullptr);
        EXPECT_EQ(*LeggiByte(file()), "vecchio");
    }
}

TEST_F(AvvioGui, ChiudereLoSplashPrimaDellaConsegnaTermina) {
    auto a = avviatore();
    a->avvia();
    QPointer<Splash> splash = a->splash();
    splash->close();
    EXPECT_EQ(terminazioni_, 1);
    EXPECT_EQ(a->splash(), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(splash.isNull()) << "its timer goes with it";
    a->ApriFinestraPrincipale();
    EXPECT_EQ(a->principale(), nullptr);
}

TEST_F(AvvioGui, OkSenzaPoterScrivereTerminaComunque) {
    cartellaDati_ = (dir_ / "manca").string() + "/";
    auto a = avviatoConPrincipale();
    esc(*a);
    ok(*a);
    EXPECT_EQ(terminazioni_, 1);
    EXPECT_FALSE(fs::exists(dir_ / "manca"));
}

// The windows as a desktop takes them: the splash a splash window, which no
// taskbar lists, the main window in the platform's own full-screen state,
// which the desktop can minimise and switch away from, covering the screen.
// Closing it the desktop's way writes nothing.
TEST_F(AvvioGui, FinestreCheIlDesktopSaGestire) {
    schermoIntero_ = true;
    scriviFile(FileImpostazioni());
    auto a = avviatore();
    a->avvia();
    EXPECT_EQ(a->splash()->windowType(), Qt::SplashScreen);
    a->splash()->TmrVia_Timer();
    QWidget* w = a->principale();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    EXPECT_TRUE(w->windowState().testFlag(Qt::WindowFullScreen));
    EXPECT_FALSE(w->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(w->frameGeometry(), w->screen()->geometry());
    stato_.LinguaNote = "DE";
    w->close();
    EXPECT_EQ(terminazioni_, 1);
    EXPECT_EQ(*LeggiByte(file()), FileImpostazioni());
}

// A desktop with no full-screen state (no window manager, twm) shows the
// window at the geometry it has out of that state: the screen's it is laid
// out for, as in the state.
TEST_F(AvvioGui, SenzaStatoASchermoInteroCopreLoSchermo) {
    schermoIntero_ = true;
    auto a = avviatoConPrincipale();
    QWidget* w = a->principale();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    EXPECT_TRUE(w->windowState().testFlag(Qt::WindowFullScreen));
    const QRect fuori = w->normalGeometry();
    EXPECT_EQ(fuori, QGuiApplication::primaryScreen()->geometry())
        << fuori.width() << "x" << fuori.height() << " at " << fuori.x() << "," << fuori.y();
    EXPECT_EQ(w->frameGeometry(), QGuiApplication::primaryScreen()->geometry());
}

// While the program waits on a message at the start, the splash is what is on
// screen: the message opens over it, whole. The main window's file dialogs
// open whole on a screen of 800 x 600, with every button: the test runs again
// in a child whose test platform has that screen.
TEST_F(AvvioGui, MessaggiEDialoghiInteriDoveSiGuarda) {
    const QRect visto = QGuiApplication::primaryScreen()->availableGeometry();
    if (visto.size() != QSize(800, 600)) {
        const fs::path configurazione = dir_ / "schermo.json";
        std::ofstream(configurazione) << R"({"screens": [{"name": "800x600", "x": 0, "y": 0, "width": 800,
                                             "height": 600, "logicalDpi": 96}]})";
        EXPECT_EQ(prova::EseguiDiNuovo({"--gtest_filter=AvvioGui.MessaggiEDialoghiInteriDoveSiGuarda",
                                        "--gtest_brief=1"},
                                       {"QT_QPA_PLATFORM=offscreen:configfile=" + configurazione.string()}),
                  0);
        return;
    }
    ImpostaAvvisoUscita({});
    schermo({12000, 9000});
    auto intero = [&](const FinestraVista& v) {
        EXPECT_TRUE(visto.contains(v.posto)) << v.posto.x() << "," << v.posto.y() << " " << v.posto.width()
                                               << "x" << v.posto.height();
        for (const auto& [testo, posto] : v.pulsanti)
            EXPECT_TRUE(visto.contains(posto)) << testo.toStdString();
    };

    schermoIntero_ = true;
    scriviFile("illeggibile");
    std::unique_ptr<Avviatore> a = avviatore();
    a->avvia();
    const QRect splash = a->splash()->frameGeometry();
    const auto avviso = PrimaModale([&] { a->splash()->TmrVia_Timer(); });
    ASSERT_TRUE(avviso) << "no message at the start";
    intero(*avviso);
    EXPECT_LE((avviso->posto.center() - splash.center()).manhattanLength(), 4)
        << avviso->posto.center().x() << "," << avviso->posto.center().y();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(a->principale()));

    for (const char* pulsante : {"Command6", "Command1"}) {
        SCOPED_TRACE(pulsante);
        const auto dialogo = PrimaModale([&] { QTest::mouseClick(trova(*a, pulsante), Qt::LeftButton); });
        ASSERT_TRUE(dialogo) << "no dialog";
        EXPECT_GE(dialogo->pulsanti.size(), 2u);
        intero(*dialogo);
    }
}

TEST_F(AvvioGui, SchermateDelloSplash) {
    {
        auto a = avviatore();
        a->avvia();
        Splash* s = a->splash();
        EXPECT_EQ(s->size(), QSize(1024, 768));
        EXPECT_EQ(s->findChild<QLabel*>("lblSplash_0")->geometry(), QRect(136, 192, 753, 89));
        SalvaSchermata(s, "splash_1024x768");
    }
    schermo(test::Schermo1920x1080);
    auto a = avviatore();
    a->avvia();
    Splash* s = a->splash();
    // Laid out before it is first seen.
    EXPECT_EQ(s->size(), QSize(1920, 1080));
    const VoceGeometria* v = s->geometria().trova("lblSplash", 3);
    EXPECT_FLOAT_EQ(v->sinistra, 12480.0f * 1.875f);
    EXPECT_FLOAT_EQ(v->carattere, static_cast<float>(12.0 * 16200.0 / 11550.0));
    SalvaSchermata(s, "splash_1920x1080");
}

// Given a screen wider than its layout (1366 x 768 keeps the designed
// 1024 x 768), the splash stays centred in it: black at each side, the plate
// under its last line 171 px right of its designed place.
TEST_F(AvvioGui, SplashCentratoInUnoSchermoPiuLargo) {
    Splash s;
    ASSERT_EQ(s.size(), QSize(1024, 768));
    s.copriSchermo(QRect(0, 0, 1366, 768));
    const QImage img = s.grab().toImage();
    EXPECT_EQ(img.pixelColor(5, 384), QColor(Qt::black));
    EXPECT_EQ(img.pixelColor(1360, 384), QColor(Qt::black));
    EXPECT_EQ(img.pixelColor(171 + 923, 742), QColor(0x1A, 0x22, 0x38));
    EXPECT_NE(img.pixelColor(171 + 5, 384), QColor(Qt::black));
}

}  // namespace
}  // namespace vk

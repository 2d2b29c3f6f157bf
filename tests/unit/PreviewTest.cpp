// View > Preview in the real engine: a page renders (a pixel of the pane's grab), follows an edit within
// a second, keeps its place and brings the caret's element into view; relative images load, remote ones
// are not requested and scripts do not run unless Preferences allow them; a page's scripts reach no
// server through WebRTC or WebTransport while the network is not allowed; the pane's open state comes
// back at the next start. And the caret's element as read from the source.
#include "ShellFixture.h"

#include "app/PreviewElement.h"
#include "app/PreviewPane.h"
#include "platform/EditView.h"
#include "platform/MDIChildWnd.h"
#include "resources/ids/Shell.h"
#include "resources/resource.h"

#include <QDir>
#include <QDockWidget>
#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QTcpServer>
#include <QTest>
#include <QUdpSocket>

namespace {
constexpr QRgb kRed = 0xffff0000;
constexpr QRgb kGreen = 0xff00ff00;
constexpr QRgb kBlue = 0xff0000ff;

class PreviewTest : public ShellTest {
protected:
    // Opens the document in the program and the preview beside it, and waits for its page.
    void Open(const QByteArray& html) {
        Start({WriteFile("page.html", html)});
        Commands().RunCommand(ID_VIEW_PREVIEW);
        ASSERT_TRUE(Pane().IsOpen()) << op.messages.join('\n').toStdString();
        ASSERT_TRUE(QTest::qWaitFor([&] { return Page().IsLoaded(); }, 10000));
    }
    CPreviewPane& Pane() const { return Frame().Preview(); }
    IPreviewPage& Page() const { return *Pane().Page(); }
    CEditView& View() const { return *Frame().MDIGetActive()->GetView(); }
    QRgb Pixel(int x, int y) const { return Page().Widget()->grab().toImage().pixel(x, y); }
    bool WaitForPixel(int x, int y, QRgb colour, int nMs = 5000) const {
        // A grab makes the page paint, so it is taken only now and then.
        QElapsedTimer clock;
        clock.start();
        while (Pixel(x, y) != colour) {
            if (clock.elapsed() > nMs)
                return false;
            QTest::qWait(50);
        }
        return true;
    }
    // Sets what Preferences allow the preview; the page is shown again at once.
    void Allow(bool bNetwork, bool bScripts) {
        op.onDialog = [=](CDialog& d) {
            d.GetDlgItem(IDD_PREFERENCES::IDC_PREVIEW_NETWORK)->SetCheck(bNetwork);
            d.GetDlgItem(IDD_PREFERENCES::IDC_PREVIEW_SCRIPTS)->SetCheck(bScripts);
            d.ClickButton(IDOK);
        };
        Commands().RunCommand(ID_PREFERENCES);
    }
    // Replaces the first from in the text, as typing over a selection would.
    void Replace(const QByteArray& from, const QByteArray& to) {
        const int nAt = static_cast<int>(View().GetTextBytes().indexOf(from));
        ASSERT_GE(nAt, 0);
        View().SetSel(nAt, nAt + static_cast<int>(from.size()));
        View().ReplaceSel(to.toStdString(), true);
    }
};

const QByteArray kBlock =
    "<body style=\"margin:0\"><div style=\"background:#ff0000;width:300px;height:300px\"></div>";
} // namespace

TEST_F(PreviewTest, RendersTheTextAndFollowsAnEditWithinASecond) {
    Open(kBlock);
    EXPECT_TRUE(WaitForPixel(20, 20, kRed)) << std::hex << Pixel(20, 20);

    // An unsaved edit: the page shows it after the pause, well within a second.
    Replace("#ff0000", "#0000ff");
    EXPECT_TRUE(WaitForPixel(20, 20, kBlue, 1000)) << std::hex << Pixel(20, 20);
    EXPECT_TRUE(Pane().Notice().isEmpty()) << Pane().Notice().toStdString();
}

TEST_F(PreviewTest, BringsTheCaretsElementIntoViewAndKeepsItsPlaceOverAnEdit) {
    // A tall page whose last paragraph is green; the caret goes into it.
    QByteArray html = "<body style=\"margin:0\"><h1>Top</h1>";
    for (int i = 0; i < 40; ++i)
        html += "<p style=\"height:200px;margin:0\">filler</p>";
    html += "<p style=\"background:#00ff00;height:400px;margin:0\">end</p>";
    Open(html);
    const int nEnd = static_cast<int>(html.lastIndexOf("end"));
    View().SetSel(nEnd, nEnd);
    // The element comes to the middle of the pane, whatever its size.
    const int nMiddle = Page().Widget()->height() / 2;
    EXPECT_TRUE(WaitForPixel(20, nMiddle, kGreen)) << "scrolled to the caret's paragraph";

    // An edit there shows in the new page at the same place (blue only comes from the new page).
    Replace("#00ff00", "#0000ff");
    EXPECT_TRUE(WaitForPixel(20, nMiddle, kBlue)) << std::hex << Pixel(20, nMiddle);

    // The caret moved up to the heading brings the top back.
    View().SetSel(static_cast<int>(html.indexOf("Top")), static_cast<int>(html.indexOf("Top")));
    EXPECT_TRUE(WaitForPixel(20, nMiddle, 0xffffffff)) << std::hex << Pixel(20, nMiddle);
}

TEST_F(PreviewTest, LoadsLocalFilesOnlyAndRunsNoScriptUnlessAllowed) {
    QImage red(100, 100, QImage::Format_RGB32);
    red.fill(QColor(Qt::red));
    ASSERT_TRUE(red.save(dir.filePath("red.png")));
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    const QByteArray remote = "http://127.0.0.1:" + QByteArray::number(server.serverPort()) + "/remote.png";
    // A relative image at the top, a remote one below it, then a green block that the script paints blue.
    Open("<body style=\"margin:0\"><img src=\"red.png\" style=\"display:block\">"
         "<img src=\"" +
         remote +
         "\" style=\"display:block;width:100px;height:100px\">"
         "<div id=\"s\" style=\"background:#00ff00;width:100px;height:100px\"></div>"
         "<script>document.getElementById('s').style.background='#0000ff'</script>");
    EXPECT_TRUE(WaitForPixel(50, 50, kRed)) << "the relative image loads: " << std::hex << Pixel(50, 50);
    EXPECT_TRUE(WaitForPixel(50, 250, kGreen)) << "the script did not run: " << std::hex << Pixel(50, 250);
    EXPECT_EQ(Page().BlockedRequests(), 1);
    EXPECT_TRUE(Pane().Notice().contains("blocked: 1")) << Pane().Notice().toStdString();
    QTest::qWait(200);
    EXPECT_FALSE(server.hasPendingConnections()) << "the remote image was requested";

    // Allowed in Preferences, both apply at once.
    Allow(true, true);
    EXPECT_TRUE(WaitForPixel(50, 250, kBlue)) << std::hex << Pixel(50, 250);
    // (The engine itself keeps a page that is no secure context from a server on this machine, so the
    // remote image is seen to pass the filter rather than to arrive.)
    EXPECT_EQ(Page().BlockedRequests(), 0);
    EXPECT_TRUE(Pane().Notice().isEmpty()) << Pane().Notice().toStdString();
}

TEST_F(PreviewTest, ThePagesScriptsOpenNoSocketPastTheFilter) {
    // A STUN server for the page's peer connections and for a transport over QUIC, and a TURN server over
    // TCP; the page dials them from its own window and from the first document of frames it makes (one
    // empty, one loading a document of its own), then paints its block blue.
    QUdpSocket udp;
    ASSERT_TRUE(udp.bind(QHostAddress::LocalHost, 0));
    QTcpServer tcp;
    ASSERT_TRUE(tcp.listen(QHostAddress::LocalHost));
    const QString udpPort = QString::number(udp.localPort());
    const QString tcpPort = QString::number(tcp.serverPort());
    Open(QStringLiteral(
             "<body style=\"margin:0\"><div id=\"s\" style=\"background:#00ff00;width:100px;height:100px\">"
             "</div><script>"
             "function dial(w){try{var P=w.RTCPeerConnection||w.webkitRTCPeerConnection;"
             "var c=new P({iceServers:[{urls:'stun:127.0.0.1:%1'},"
             "{urls:'turn:127.0.0.1:%2?transport=tcp',username:'u',credential:'p'}]});"
             "c.createDataChannel('d');c.createOffer().then(function(o){return c.setLocalDescription(o)});"
             "}catch(e){}"
             "try{new w.WebTransport('https://127.0.0.1:%1/')}catch(e){}}"
             "dial(window);"
             "for(var doc of ['','<p>x']){var f=document.createElement('iframe');if(doc)f.srcdoc=doc;"
             "document.body.appendChild(f);dial(f.contentWindow);}"
             "document.getElementById('s').style.background='#0000ff';</script>")
             .arg(udpPort, tcpPort)
             .toUtf8());
    Allow(false, true);
    ASSERT_TRUE(WaitForPixel(50, 50, kBlue)) << "the page's script ran: " << std::hex << Pixel(50, 50);
    QTest::qWait(1500);
    EXPECT_FALSE(udp.hasPendingDatagrams()) << "a datagram reached the UDP server";
    EXPECT_FALSE(tcp.hasPendingConnections()) << "a connection reached the TURN server";

    // Allowed, both servers are reached (the datagram by the transport: the engine sends WebRTC no UDP
    // but through a proxy, allowed or not).
    Allow(true, true);
    EXPECT_TRUE(QTest::qWaitFor([&] { return udp.hasPendingDatagrams(); }, 5000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return tcp.hasPendingConnections(); }, 5000));
}

TEST_F(PreviewTest, ALargeDocumentIsShownAgainWhenSavedAndThePaneSaysSo) {
    QByteArray html = kBlock + "<!-- ";
    html += QByteArray(CPreviewPane::kLiveLimit, 'x') + " -->";
    Open(html);
    EXPECT_TRUE(WaitForPixel(20, 20, kRed, 20000)) << std::hex << Pixel(20, 20);
    EXPECT_TRUE(Pane().Notice().contains("brought up to date when it is saved"))
        << Pane().Notice().toStdString();

    Replace("#ff0000", "#0000ff");
    QTest::qWait(CPreviewPane::kPauseMs * 2);
    EXPECT_TRUE(Page().IsLoaded()) << "an edit alone does not show the page again";
    EXPECT_EQ(Pixel(20, 20), kRed);
    Commands().RunCommand(ID_FILE_SAVE);
    EXPECT_TRUE(WaitForPixel(20, 20, kBlue, 20000)) << std::hex << Pixel(20, 20);
}

TEST_F(PreviewTest, OpenStateAndWidthComeBackAtTheNextStart) {
    Open(kBlock);
    const int nWidth = Pane().Dock()->width();
    Frame().close();
    app.reset();
    Start();
    EXPECT_TRUE(Pane().IsOpen());
    EXPECT_NEAR(Pane().Dock()->width(), nWidth, 2);
    ASSERT_NE(Pane().Page(), nullptr) << "the engine is loaded for the pane shown at start";

    // Closed, it stays closed.
    Commands().RunCommand(ID_VIEW_PREVIEW);
    EXPECT_FALSE(Pane().IsOpen());
    Frame().close();
    app.reset();
    Start();
    EXPECT_FALSE(Pane().IsOpen());
    EXPECT_EQ(Pane().Page(), nullptr) << "no engine while the pane is closed";
}

TEST(PreviewEngineTest, WithoutTheEngineTheCommandSaysWhatToInstallAndTheEditorGoesOn) {
    // The program alone in a folder, with no plugin beside it.
    QTemporaryDir dir;
    const QString program = dir.filePath("bin/velmark");
    ASSERT_TRUE(QDir().mkpath(dir.filePath("bin")));
    ASSERT_TRUE(QFile::copy(VELMARK_BINARY, program));
    QFile page(dir.filePath("page.html"));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.write("<P>x</P>");
    page.close();
    QFile script(dir.filePath("s.json"));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write(R"({"steps": [{"open": "page.html"}, {"command": 32970}, {"query": [32970]}, {"type": "y"},
                               {"state": true}]})");
    script.close();
    QProcess run;
    run.setWorkingDirectory(dir.path());
    run.setProcessEnvironment([] {
        auto environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        return environment;
    }());
    run.start(program, {"--script", script.fileName(), "--transcript", dir.filePath("t.jsonl"), "--profile",
                        dir.filePath("p.ini")});
    ASSERT_TRUE(run.waitForFinished(60000));
    EXPECT_EQ(run.exitCode(), 0) << run.readAllStandardError().toStdString();
    QFile transcript(dir.filePath("t.jsonl"));
    ASSERT_TRUE(transcript.open(QIODevice::ReadOnly));
    const QByteArray events = transcript.readAll();
    EXPECT_TRUE(events.contains("Install the package libqt6webenginewidgets6")) << events.toStdString();
    EXPECT_TRUE(events.contains(R"("32970":{"checked":false)")) << events.toStdString();
    EXPECT_TRUE(events.contains(R"("text":"y<P>x</P>")")) << "the editor works on: " << events.toStdString();
}

TEST(PreviewElementTest, TheLastStartTagBeforeTheCaret) {
    struct Case {
        const char* text; // '|' marks the caret
        PreviewElement element;
    };
    const Case cases[] = {
        {"plain |text", {}},
        {"<p>one</p><P>tw|o", {"p", 1}},
        {"<p>a<b>b</b>c|</p>", {"b", 0}},
        {"<p cla|ss=x>", {"p", 0}},
        {"<!-- <p> --><div>|", {"div", 0}},
        {"<!DOCTYPE html><?xml?></div><em>|", {"em", 0}},
        {"<p title=\"a>b <p>\">|", {"p", 0}},
        {"<script>if (a<b) x='<p>';</SCRIPT><p>|", {"p", 0}},
        {"<style>p>i{}</style><i>|", {"i", 0}},
        {"<p>a < b and <my-el>|", {"p", 0}},
        {"<h1>|<h1>", {"h1", 0}},
    };
    for (const Case& c : cases) {
        std::string text = c.text;
        const size_t nCaret = text.find('|');
        text.erase(nCaret, 1);
        EXPECT_EQ(ElementBefore(text, nCaret), c.element) << c.text;
    }
}

// Feeds arbitrary bytes to the RTF reader. The document is not laid out: layout is the
// toolkit's own, and it would fill fontconfig's caches with every font name the input invents.
#include <QByteArrayView>
#include <QGuiApplication>
#include <QTextDocument>
#include <cstddef>
#include <cstdint>

#include "richtext/rtf_reader.h"

namespace {

void EnsureApplication() {
    static int argc = 1;
    static char name[] = "fuzz_rtf_reader";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // Broken pictures are expected here: keep the toolkit's warnings about them out of the log
        // (libpng still prints its own errors).
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
        return new QGuiApplication(argc, argv);
    }();
    (void)app;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    EnsureApplication();
    QTextDocument document;
    const auto bytes =
        QByteArrayView(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    if (quorvane::richtext::ReadRtf(bytes, document) == quorvane::richtext::RtfError::None) {
        (void)document.toPlainText();
    }
    return 0;
}

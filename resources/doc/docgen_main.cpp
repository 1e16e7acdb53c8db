// wallclient-docgen: turns one of the documents shipped beside the program
// (an HTML file) into a PDF.
//
//   wallclient-docgen IN.html OUT.pdf "Title"
//
// Runs at build time on the offscreen platform.

#include <QFile>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextDocument>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    QTextStream err(stderr);
    if (args.size() != 4) {
        err << "usage: wallclient-docgen IN.html OUT.pdf TITLE\n";
        return 2;
    }
    QFile in(args.at(1));
    if (!in.open(QIODevice::ReadOnly)) {
        err << "cannot read " << args.at(1) << '\n';
        return 1;
    }
    const QString strHtml = QString::fromUtf8(in.readAll());

    // Written to a temporary file first: a failed run leaves no half PDF.
    QSaveFile out(args.at(2));
    if (!out.open(QIODevice::WriteOnly)) {
        err << "cannot write " << args.at(2) << '\n';
        return 1;
    }
    {
        QPdfWriter writer(&out);
        writer.setTitle(args.at(3));
        writer.setCreator(QStringLiteral("wallclient"));
        writer.setResolution(300);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(18, 18, 18, 18),
                                         QPageLayout::Millimeter));
        QTextDocument doc;
        doc.setDefaultFont(QFont(QStringLiteral("DejaVu Sans"), 10));
        doc.setHtml(strHtml);
        doc.print(&writer);
    }
    if (!out.commit()) {
        err << "cannot write " << args.at(2) << '\n';
        return 1;
    }
    return 0;
}

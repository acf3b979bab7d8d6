// Draws the program's SVG icon as a square PNG of the given size, for the desktop's icon
// theme:
//
//     rendericon <icon.svg> <icon.png> <size>

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: rendericon <icon.svg> <icon.png> <size>\n");
        return 2;
    }
    // Painting into an image needs no display and no application object.
    const QString source = QString::fromLocal8Bit(argv[1]);
    const QString target = QString::fromLocal8Bit(argv[2]);
    const int size = QByteArray(argv[3]).toInt();
    QSvgRenderer renderer(source);
    if (!renderer.isValid() || size < 1 || size > 4096) {
        std::fprintf(stderr, "rendericon: cannot draw %s at size %s\n", argv[1], argv[3]);
        return 1;
    }
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    painter.end();
    if (!image.save(target, "PNG")) {
        std::fprintf(stderr, "rendericon: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}

// Images on recorded pages, encoded once. A recorded picture stores each image
// drawn on it as PNG, encoded anew on every page, although the sheets draw the
// same logo on every page; encoding it takes longer than recording the rest of
// a page. So a page is recorded with a small stand-in where an image is drawn,
// and when the page is finished the image's encoding (made once per image and
// kept) takes the stand-in's place: the finished picture holds exactly the
// bytes it would have held with the image drawn directly.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>

#include <optional>
#include <vector>

class RecordedImages
{
  public:
    // True when, with this Qt, stand-ins put back give the same picture as images
    // drawn directly (checked once); else images are to be drawn directly.
    static bool Work();
    // qChecksum (ISO 3309), as a picture is checked with, four bytes a step
    // instead of half a byte: a page is checked when recorded and once more here.
    static quint16 Checksum(QByteArrayView data);

    // What to draw in the image's place on the page being recorded.
    QImage StandIn(const QImage &image);
    // The data of the page's finished picture with the images back in place of
    // their stand-ins, made from the data as recorded; forgets the page's
    // stand-ins. A stand-in that was never recorded (an empty target) is passed
    // over. Nothing when the page drew no image, or when the data is not laid out
    // as expected: the page is then the data as recorded.
    std::optional<QByteArray> PutBack(QByteArrayView data);
    // Forgets the stand-ins of a page that is dropped unfinished.
    void Forget() { drawn.clear(); }

  private:
    struct Drawn {
        QImage image;
        QImage standIn;
    };
    struct Encoded {
        QImage image;
        int version;
        QByteArray bytes;
    };
    // Kept for the program's run: the same logo comes back with every drawing run.
    static QByteArray EncodedImage(const QImage &image, int version);

    std::vector<Drawn> drawn;
    // Numbers the stand-ins, which differ in their one pixel.
    unsigned serial = 0;
};

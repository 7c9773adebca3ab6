// A line laid out once draws the pixels that QPainter::drawText draws for it, fitting its
// rectangle or clipped to it, on a plain or an opaque background, in a font taller than the box.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include "tutor/typing/text_line.h"

namespace zav::testing {
namespace {

// CTextLine must match drawText with left, vertically centred, single-line flags, pixel for pixel.
// That is checked over 2 sizes, 4 texts, 2 widths and 2 background modes, 32 images in all. The
// texts hold kerning pairs, possible ligatures, a line much wider than 30 pixels and blanks at
// both ends.
TEST(TextLine, DrawsWhatDrawTextDraws) {
    const QString texts[] = {QStringLiteral("asdf jkl\u00f1"),
                             QStringLiteral("AVA To fi ffl f\u00edn"),
                             QStringLiteral("jWj ") + QString(60, 'W'), QStringLiteral(" q  ")};
    for (const qreal points : {12.0, 30.0})
        for (const QString& text : texts)
            for (const int width : {620, 30})
                for (const Qt::BGMode mode : {Qt::TransparentMode, Qt::OpaqueMode}) {
                    QFont font(QStringLiteral("DejaVu Sans"));
                    font.setPointSizeF(points);
                    // The box is 30 pixels tall, or the font's height when that is more.
                    const QRect rect(55, 15, width, std::max(30, QFontMetrics(font).height()));
                    ui::CTextLine line;
                    line.Set(text, font);
                    // expected starts as a copy of drawn only for its size and format; the fill
                    // below gives each image its own pixels.
                    QImage drawn(730, 80, QImage::Format_RGB32), expected = drawn;
                    // Both images get the same fill, font, pen, background and mode, so only the
                    // drawing call differs.
                    for (QImage* image : {&drawn, &expected}) {
                        image->fill(0xffe3e3dd);
                        QPainter p(image);
                        p.setFont(font);
                        p.setPen(QColor(16, 170, 16));
                        p.setBackground(QColor(255, 200, 200));
                        p.setBackgroundMode(mode);
                        if (image == &drawn)
                            line.Draw(p, rect);
                        else
                            p.drawText(rect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                                       text);
                    }
                    EXPECT_TRUE(drawn == expected) << text.toStdString() << " " << points
                                                   << "pt in " << width << " mode " << mode;
                }
}

}  // namespace
}  // namespace zav::testing

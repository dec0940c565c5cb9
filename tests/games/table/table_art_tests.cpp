// The table's felt, drawn as large as the table, is filled band by band: its fills at once
// would be blended on Qt's worker threads.
#include "engine/paint_bands.h"
#include "games/table/table_art.h"
#include "tests/support/paint_recorder.h"

#include <gtest/gtest.h>

#include <QPainter>

namespace {

using testsupport::PaintRecorder;
using Call = PaintRecorder::Call;

TEST(TableArtTest, TheFeltIsFilledInBandsOfRows)
{
    struct Case {
        const char* name;
        QRectF rect;
        double scale;
    };
    const Case cases[] = {
        {"a whole table", QRectF(20, 20, 1200, 600), 1},
        {"a small one, scaled up", QRectF(10, 10, 200, 100), 2.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PaintRecorder device(QSize(1300, 700));
        QPainter p(&device);
        p.scale(c.scale, c.scale);
        games::table::paintFelt(p, c.rect, games::table::FeltLook{QColor(26, 96, 66), QColor(110, 70, 36), 0.06, 115, true});
        p.end();
        int fills = 0;
        for (const Call& call : device.calls()) {
            if (call.kind != Call::Kind::Path && call.kind != Call::Kind::Polygon)
                continue;
            ++fills;
            ASSERT_TRUE(call.clipped);
            EXPECT_LE(call.clip.boundingRect().height(), engine::kShapeRows);
        }
        EXPECT_GE(fills, int(c.rect.height() * c.scale) / engine::kShapeRows);
    }
}

} // namespace

#pragma once

namespace orv {

// The kind of a bullet, which decides its template and pool.
enum class GRIVBulletType : int { BULLET_NORMAL = 0, BULLET_LESER = 1, BULLET_HELP = 2, BULLET_BOT = 3 };

}  // namespace orv

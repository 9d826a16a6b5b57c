// Where the controls the browser tests touch stand on a 20:9 landscape screen, as fractions of
// its width and height (the canvases scale with the screen, so the same fractions hold at
// 1200 x 540, 2400 x 1080 and the phone's 800 x 360 CSS pixels).
import { phone } from './harness.js';

const at = (fx, fy) => ({ x: fx * phone.width, y: fy * phone.height });

/** The menu's home screen. */
export const menu = {
  battle: at(570 / 1200, 245 / 540),
  village: at(1083 / 1200, 135 / 540),
  runner: at(1083 / 1200, 205 / 540),
  profile: at(1083 / 1200, 345 / 540),
};

/** The deck choice that opens behind the battle button. */
export const deckChoice = {
  deck1: at(505 / 1200, 230 / 540),
  deck2: at(695 / 1200, 230 / 540),
  fight: at(600 / 1200, 460 / 540),
};

/** The battle screen: the five cards, the first spell and a spot on the field between the kings. */
export const battle = {
  cards: [243, 330, 417, 504, 591].map((x) => at(x / 1200, 503 / 540)),
  lightning: at(800 / 1200, 506 / 540),
  field: at(600 / 1200, 300 / 540),
};

/** The middle of the screen, where the village's ground and the runner's road are. */
export const middle = at(0.5, 0.5);

// What the browser tests look for in the page, for any engine's page (its
// evaluate(fn, arg) runs fn in the page, its promise awaited).

// Installed in every page: when the last key went down and up, by the page's
// clock, and where a sprite's opaque pixels (`mask`, from the
// native game) stand in the picture the page shows, its corner searched from
// left to right in [fromX, toX) and top to bottom in [fromY, toY), within the
// picture (`edge` searches to its edge): [x, y], or null (also while the
// page shows no picture yet).
function installPageHelpers() {
  window.edge = Infinity;
  ['keydown', 'keyup'].forEach((type) =>
    document.addEventListener(type, (event) => { window[type + 'At'] = event.timeStamp; }, true));
  window.spriteAt = async (mask, fromX, toX, fromY, toY) => {
    const shown = window.Module && Module.shownPicture && await Module.shownPicture();
    if (!shown) return null;
    const picture = shown.data;
    const width = Math.max(...mask.map((p) => p[0])) + 1;
    const height = Math.max(...mask.map((p) => p[1])) + 1;
    for (let y = fromY; y < toY && y + height <= shown.height; y++) {
      for (let x = fromX; x < toX && x + width <= shown.width; x++) {
        if (mask.every(([dx, dy, r, g, b]) => {
          const at = ((y + dy) * shown.width + x + dx) * 4;
          return picture[at] === r && picture[at + 1] === g && picture[at + 2] === b;
        })) return [x, y];
      }
    }
    return null;
  };
}

// Waits until `condition`, run in the page with `arg`, answers true, or a
// promise of true: it is asked again after each animation frame of the page,
// for `seconds` at most.
async function waitInPage(page, condition, arg, seconds = 30) {
  const deadline = Date.now() + seconds * 1000;
  while (!(await page.evaluate(condition, arg))) {
    if (Date.now() > deadline) throw new Error('the page never answered true: ' + condition.toString());
    await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => done())));
  }
}

// Where the hand stands in its starting row, or null.
async function handX(page, native) {
  const y = native.hand_start[1];
  const at = await page.evaluate(([mask, y]) => window.spriteAt(mask, 0, edge, y, y + 1), [native.hand, y]);
  return at ? at[0] : null;
}

// Until the hand is seen where the game starts it: the first picture is up.
function firstPicture(page, native) {
  const [x, y] = native.hand_start;
  return waitInPage(page, ([mask, x, y]) => window.spriteAt(mask, x, x + 1, y, y + 1), [native.hand, x, y]);
}

// Until the hand is seen at `from` or right of it.
function handPast(page, native, from) {
  return waitInPage(page, ([mask, y, from]) => window.spriteAt(mask, from, edge, y, y + 1),
    [native.hand, native.hand_start[1], from]);
}

// Until a bulb is seen in flight, above the hand.
function bulbInFlight(page, native) {
  return waitInPage(page, ([mask, top]) => window.spriteAt(mask, 0, edge, 0, top), [native.bulb, native.hand_start[1] - 10]);
}

module.exports = { installPageHelpers, waitInPage, handX, firstPicture, handPast, bulbInFlight };

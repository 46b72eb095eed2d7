// The whole browser build under test: the game server, the site, and headless Chromium over its debugging pipe.
import { spawn } from 'node:child_process';
import { once } from 'node:events';
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:net';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { createInterface } from 'node:readline';
import { setTimeout as sleep } from 'node:timers/promises';
import { fileURLToPath } from 'node:url';

const ROOT = fileURLToPath(new URL('../..', import.meta.url));
/** Long enough for a busy machine that draws in software. */
const PATIENCE_MS = 120_000;
const GLANCE_MS = 150;

const CHROMIUM_OPTIONS = [
  '--headless', '--remote-debugging-pipe', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--mute-audio',
  '--no-first-run', '--disable-background-networking', '--disable-component-update', '--disable-sync',
  '--no-proxy-server', ...(process.getuid() === 0 ? ['--no-sandbox'] : []),
];

/** GULLHAVEN_PORTS=FIRST-LAST keeps the test to those ports, where a machine hands out ranges; else the system picks. */
const [FIRST_PORT, LAST_PORT = FIRST_PORT] = (process.env.GULLHAVEN_PORTS || '0').split('-').map(Number);
let nextPort = FIRST_PORT;

async function freePort() {
  for (;;) {
    if (nextPort > LAST_PORT) throw new Error(`no free port in ${process.env.GULLHAVEN_PORTS}`);
    const listener = createServer().listen(FIRST_PORT ? nextPort++ : 0, '127.0.0.1');
    const taken = await new Promise(resolve => listener.once('listening', () => resolve(false)).once('error', resolve));
    if (taken) continue;
    const { port } = listener.address();
    await once(listener.close(), 'close');
    return port;
  }
}

/** One tab. It is touched only as a user would touch it. */
class Tab {
  /** What the page's console has shown as errors, and what the game has logged. */
  errors = [];
  log = [];

  constructor(send) {
    this.send = send;
  }

  hear(method, event) {
    if (method === 'Runtime.exceptionThrown')
      this.errors.push(event.exceptionDetails.exception?.description ?? event.exceptionDetails.text);
    if (method === 'Log.entryAdded' && event.entry.level === 'error') this.errors.push(event.entry.text);
    if (method === 'Runtime.consoleAPICalled')
      (event.type === 'error' ? this.errors : this.log).push(event.args.map(a => a.value ?? a.description).join(' '));
  }

  /** Runs the function in the page. */
  async run(action, ...values) {
    const expression = `(${action})(...${JSON.stringify(values)})`;
    const answer = await this.send('Runtime.evaluate', { expression, returnByValue: true, awaitPromise: true });
    if (answer.exceptionDetails) throw new Error(answer.exceptionDetails.exception.description);
    return answer.result.value;
  }

  async waitFor(what, look) {
    for (const deadline = Date.now() + PATIENCE_MS; Date.now() < deadline; await sleep(GLANCE_MS)) {
      const found = await look();
      if (found) return found;
      if (this.errors.length) break;
    }
    await this.screenshot('failure');
    throw new Error(`waited in vain for ${what}; errors: ${this.errors}; last logged: ${this.log.slice(-5)}`);
  }

  /** The game's elements that are in view, with their places in the page. */
  shown() {
    return this.run(() => {
      const canvas = document.getElementById('gamecontent');
      const { left, top } = canvas?.getBoundingClientRect() ?? {};
      return (canvas?.shown?.() ?? [])
        .filter(({ x, y }) => x >= 0 && x < canvas.width && y >= 0 && y < canvas.height)
        .map(each => ({ ...each, x: left + each.x, y: top + each.y }));
    });
  }

  /** The elements whose paths hold those names in that order and end in the last, from the bottom up. */
  async findAll(path) {
    const pattern = new RegExp(`/${path.replaceAll('/', '/(.*/)?')}$`);
    return (await this.shown()).filter(each => pattern.test(each.path));
  }

  async find(path) {
    return (await this.findAll(path)).at(-1);
  }

  /** Waits until the element shows and has come to rest. */
  element(path) {
    let before;
    return this.waitFor(path, async () => {
      const earlier = before, now = before = await this.find(path);
      await this.frames(2);
      return now && now.x === earlier?.x && now.y === earlier.y && now;
    });
  }

  frames(count) {
    return this.run(async left => {
      while (left--) await new Promise(requestAnimationFrame);
    }, count);
  }

  /** Presses at the first place, moves through the others, and lets go at the last. */
  async stroke(...places) {
    const mouse = async (type, { x, y }, buttons) => {
      await this.send('Input.dispatchMouseEvent', { type, x, y, buttons, button: 'left', clickCount: 1 });
      await this.frames(2);
    };
    await mouse('mousePressed', places[0], 1);
    for (const place of places.slice(1)) await mouse('mouseMoved', place, 1);
    await mouse('mouseReleased', places.at(-1), 0);
  }

  async tap(path) {
    await this.stroke(await this.element(path));
  }

  /** Clicks the first button of the page's dialog, and gives the text that the dialog showed. */
  async agree(screenshotName) {
    const dialog = await this.waitFor('a dialog', () => this.run(() => {
      const box = document.querySelector('dialog button')?.getBoundingClientRect();
      return box && { x: box.x + box.width / 2, y: box.y + box.height / 2, text: document.querySelector('dialog').innerText };
    }));
    await this.screenshot(screenshotName);
    await this.stroke(dialog);
    return dialog.text;
  }

  /** Saved when GULLHAVEN_SCREENSHOTS names a folder. */
  async screenshot(name) {
    const folder = process.env.GULLHAVEN_SCREENSHOTS;
    if (!folder) return;
    const { data } = await this.send('Page.captureScreenshot');
    mkdirSync(folder, { recursive: true });
    writeFileSync(join(folder, `browser-${name}.png`), Buffer.from(data, 'base64'));
  }
}

export class Site {
  #folder = mkdtempSync(join(tmpdir(), 'gullhaven-'));
  #processes = [];
  #address;
  #toBrowser;
  #answers = new Map();
  #tabs = new Map();
  #lastId = 0;

  async start() {
    const serverPort = await freePort();
    await this.#serve('build/release/gullhaven-server',
                      ['--port', serverPort, '--data-dir', this.#folder, '--veteran', '--seed', 1]);
    const port = await freePort();
    await this.#serve('scripts/serve-site', [port, serverPort]);
    this.#address = `http://127.0.0.1:${port}/`;

    const browser = spawn('chromium', [...CHROMIUM_OPTIONS, `--user-data-dir=${this.#folder}/browser`],
                          { stdio: ['ignore', 'ignore', 'ignore', 'pipe', 'pipe'] });
    this.#processes.push(browser);
    this.#toBrowser = browser.stdio[3];
    let unfinished = '';
    browser.stdio[4].setEncoding('utf8').on('data', text => {
      const messages = (unfinished + text).split('\0');
      unfinished = messages.pop();
      messages.forEach(message => this.#receive(JSON.parse(message)));
    });
  }

  async stop() {
    for (const child of this.#processes.reverse())
      if (child.kill()) await once(child, 'exit');
    rmSync(this.#folder, { recursive: true, force: true, maxRetries: 10 });
  }

  /** Opens the page with that query for the time of `use`. */
  async visit(query, use) {
    const { targetId } = await this.#send('Target.createTarget', { url: 'about:blank' });
    const { sessionId } = await this.#send('Target.attachToTarget', { targetId, flatten: true });
    const tab = new Tab((method, params) => this.#send(method, params, sessionId));
    this.#tabs.set(sessionId, tab);
    try {
      await tab.send('Runtime.enable');
      await tab.send('Log.enable');
      await tab.send('Network.enable');
      await tab.send('Emulation.setDeviceMetricsOverride', { width: 450, height: 760, deviceScaleFactor: 1, mobile: false });
      await tab.send('Page.navigate', { url: `${this.#address}?${new URLSearchParams(query)}` });
      await use(tab);
    } finally {
      await this.#send('Target.closeTarget', { targetId });
    }
  }

  /** Both servers print a line when they are ready. */
  async #serve(program, options) {
    const child = spawn(join(ROOT, program), options.map(String), { stdio: ['ignore', 'pipe', 'inherit'] });
    this.#processes.push(child);
    const { done } = await createInterface({ input: child.stdout })[Symbol.asyncIterator]().next();
    if (done) throw new Error(`${program} did not start`);
  }

  #send(method, params, sessionId) {
    const id = ++this.#lastId;
    this.#toBrowser.write(`${JSON.stringify({ id, method, params, sessionId })}\0`);
    return new Promise((resolve, reject) => this.#answers.set(id, { resolve, reject }));
  }

  #receive({ id, result, error, method, params, sessionId }) {
    if (method) return this.#tabs.get(sessionId)?.hear(method, params);
    const { resolve, reject } = this.#answers.get(id);
    this.#answers.delete(id);
    return error ? reject(new Error(error.message)) : resolve(result);
  }
}

// Links and downloads, as host/Network.h has them.

const CONNECTING = 0, OPEN = 1, CLOSED = 2, FAILED = 3, DENIED = 4;
/** Without a code, websockify answers with one that browsers report as an error. */
export const NORMAL_CLOSURE = 1000;

/** The address at which the game server's bytes are offered as a WebSocket. */
export function socketAddress(host, port) {
  return `${location.protocol === 'https:' ? 'wss' : 'ws'}://${host}:${port}/`;
}

class Link {
  error = '';

  #socket;
  #state = CONNECTING;
  #openUnreported = false;
  #arrived = [];

  constructor(host, port) {
    try {
      this.#socket = new WebSocket(socketAddress(host, port), 'binary');
    } catch (error) {
      this.#end(error.name === 'SecurityError' ? DENIED : FAILED, error.message);
      return;
    }
    this.#socket.binaryType = 'arraybuffer';
    this.#socket.onopen = () => {
      this.#state = OPEN;
      this.#openUnreported = true;
    };
    this.#socket.onmessage = event => this.#arrived.push(new Uint8Array(event.data));
    this.#socket.onclose = event =>
      this.#end(this.#state === OPEN ? CLOSED : FAILED, `the WebSocket closed with code ${event.code}`);
  }

  get hasBytes() {
    return this.#arrived.length > 0;
  }

  poll() {
    const state = this.#openUnreported ? OPEN : this.#state;
    this.#openUnreported = false;
    return state;
  }

  take() {
    return this.#arrived.shift();
  }

  send(bytes) {
    if (this.#socket?.readyState === WebSocket.OPEN) this.#socket.send(bytes);
  }

  close() {
    this.#socket?.close(NORMAL_CLOSURE);
  }

  #end(state, error) {
    this.#state = state;
    this.error = error;
  }
}

class Download {
  ended = false;
  status = 0;
  bytes = '';
  error = '';

  #stop = new AbortController();

  constructor(url, form, largest) {
    this.#run(url, form, largest).catch(error => (this.error = error.message)).finally(() => (this.ended = true));
  }

  close() {
    this.#stop.abort();
  }

  async #run(url, form, largest) {
    if (!/^https?:\/\//.test(url)) throw new Error('only http and https are fetched');
    const post = { method: 'POST', body: form, headers: { 'Content-Type': 'application/x-www-form-urlencoded' } };
    const response = await fetch(url, { signal: this.#stop.signal, ...(form === null ? {} : post) });
    this.status = response.status;
    if (!response.ok) throw new Error(`the server answered ${response.status}`);

    let arrived = 0;
    const limit = new TransformStream({
      transform(chunk, output) {
        if ((arrived += chunk.length) > largest) throw new Error('the download is too large');
        output.enqueue(chunk);
      },
    });
    this.bytes = new Uint8Array(await new Response(response.body?.pipeThrough(limit)).arrayBuffer());
  }
}

export const network = {
  connect: (host, port) => new Link(host, port),
  fetch: (url, form, largest) => new Download(url, form, largest),
};

// What a portal's own server would do, done from the page: logging its user in to the game and reporting his payments.
import { NORMAL_CLOSURE, socketAddress } from '../game/network.js';

const LENGTH_BYTES = 4;
const CREDITED = 0;

export class Backend {
  #address;
  #login;

  constructor(host, port) {
    this.#address = socketAddress(host, port);
  }

  /** Gives the game's `auth_data`. */
  async logIn(userKey) {
    const answer = await this.#ask({ authByDevelopers: { userKey } });
    this.#login = answer.userAuthInfo;
    return answer;
  }

  /** Whether the game's server has credited the product. */
  async reportPayment(productId) {
    const answer = await this.#ask({ portalPayment: { ...this.#login, orderId: crypto.randomUUID(), productId } });
    return answer.purchasesProcessed?.purchases[0].purchaseStatus === CREDITED;
  }

  /** Sends one request on a connection of its own, and gives the first frame that comes back. */
  #ask(request) {
    return new Promise((resolve, reject) => {
      const socket = new WebSocket(this.#address, 'binary');
      let bytes = new Uint8Array();
      socket.binaryType = 'arraybuffer';
      socket.onopen = () => socket.send(new TextEncoder().encode(`${JSON.stringify(request)}\0`));
      socket.onclose = () => reject(new Error("The game's server does not answer."));
      socket.onmessage = ({ data }) => {
        bytes = Uint8Array.of(...bytes, ...new Uint8Array(data));
        if (bytes.length < LENGTH_BYTES) return;
        const end = LENGTH_BYTES + new DataView(bytes.buffer).getUint32(0);
        if (bytes.length < end) return;
        const packed = new Blob([bytes.subarray(LENGTH_BYTES, end)]).stream();
        resolve(new Response(packed.pipeThrough(new DecompressionStream('deflate'))).json());
        socket.close(NORMAL_CLOSURE);
      };
    });
  }
}

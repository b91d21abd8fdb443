<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>PictureTexts</name>
    <message>
        <source>Print 7 Day Pass</source>
        <translation>Imprimir pase 7 días</translation>
    </message>
    <message>
        <source>My Workouts</source>
        <translation>Mis entrenamientos</translation>
    </message>
    <message>
        <source>Print Workout</source>
        <translation>Imprimir rutina</translation>
    </message>
    <message>
        <source>Email A Friend</source>
        <translation>Invita a un amigo</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avanzado</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Fácil</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Body Mass Index</source>
        <translation>Índice de masa corporal</translation>
    </message>
    <message>
        <source>Calorie Counter</source>
        <translation>Contador de calorías</translation>
    </message>
    <message>
        <source>Calorie History</source>
        <translation>Historial de calorías</translation>
    </message>
    <message>
        <source>Heart Rate</source>
        <translation>Frecuencia cardíaca</translation>
    </message>
    <message>
        <source>Interactive</source>
        <translation>Interactivo</translation>
    </message>
    <message>
        <source>EASY</source>
        <translation>FÁCIL</translation>
    </message>
    <message>
        <source>NORMAL</source>
        <translation>NORMAL</translation>
    </message>
    <message>
        <source>ADVANCED</source>
        <translation>AVANZADO</translation>
    </message>
    <message>
        <source>10 MIN</source>
        <translation>10 MIN</translation>
    </message>
    <message>
        <source>20 MIN</source>
        <translation>20 MIN</translation>
    </message>
    <message>
        <source>25 MIN</source>
        <translation>25 MIN</translation>
    </message>
    <message>
        <source>30 MIN</source>
        <translation>30 MIN</translation>
    </message>
    <message>
        <source>Whey Isolate 5 lb</source>
        <translation>Aislado de suero 2,3 kg</translation>
    </message>
    <message>
        <source>Lean Burn Formula</source>
        <translation>Fórmula quemagrasa</translation>
    </message>
    <message>
        <source>Creatine Plus</source>
        <translation>Creatina Plus</translation>
    </message>
    <message>
        <source>SAVE 30%</source>
        <translation>AHORRA 30%</translation>
    </message>
    <message>
        <source>2 FOR 1</source>
        <translation>2 POR 1</translation>
    </message>
    <message>
        <source>SAVE 25%</source>
        <translation>AHORRA 25%</translation>
    </message>
    <message>
        <source>Shop online ▸</source>
        <translation>Comprar en línea ▸</translation>
    </message>
    <message>
        <source>Train with a partner!</source>
        <translation>¡Entrena en pareja!</translation>
    </message>
    <message>
        <source>Friends who work out together keep each other going: they train more often and push a little harder.</source>
        <translation>Los amigos que entrenan juntos se animan: entrenan más a menudo y se esfuerzan un poco más.</translation>
    </message>
    <message>
        <source>Free 7 day gym pass</source>
        <translation>Pase gratis de 7 días</translation>
    </message>
    <message>
        <source>Print a free 7-day pass for your friends and bring them along to a participating gym.</source>
        <translation>Imprime un pase gratis de 7 días para tus amigos y llévalos a un gimnasio asociado.</translation>
    </message>
    <message>
        <source>Your free 7 day gym pass appears here once you have signed up.</source>
        <translation>Tu pase gratis de 7 días aparecerá aquí en cuanto te registres.</translation>
    </message>
    <message>
        <source>PRINT FREE 7 DAY PASS</source>
        <translation>IMPRIMIR PASE GRATIS</translation>
    </message>
    <message>
        <source>START TODAY&apos;S WORKOUT</source>
        <translation>EMPEZAR RUTINA</translation>
    </message>
    <message>
        <source>Every day starts here: BrawnQuest plans today&apos;s workout for you.</source>
        <translation>Cada día empieza aquí: BrawnQuest planifica tu rutina de hoy.</translation>
    </message>
    <message>
        <source>Exercises, weights and reps chosen for you</source>
        <translation>Ejercicios, pesos y repeticiones para ti</translation>
    </message>
    <message>
        <source>Every workout remembered</source>
        <translation>Cada rutina guardada</translation>
    </message>
    <message>
        <source>A free 7 day gym pass</source>
        <translation>Un pase gratis de 7 días</translation>
    </message>
    <message>
        <source>Welcome to BrawnQuest!</source>
        <translation>¡Bienvenido a BrawnQuest!</translation>
    </message>
    <message>
        <source>BrawnQuest plans your training for you. Every day it recommends the exercises, the weights and the number of repetitions, and it remembers each workout you complete, so every session builds on the last.</source>
        <translation>BrawnQuest planifica tu entrenamiento. Cada día recomienda los ejercicios, los pesos y las repeticiones, y recuerda cada rutina que completas, para que cada sesión parta de la anterior.</translation>
    </message>
    <message>
        <source>Before your first workout, find out at your gym how much weight you can handle for each exercise, or use your free 7-day pass and ask a trainer there.</source>
        <translation>Antes de tu primera rutina, averigua en tu gimnasio cuánto peso aguantas en cada ejercicio, o usa tu pase gratis de 7 días y pregunta a un entrenador.</translation>
    </message>
    <message>
        <source>Body Building</source>
        <translation>Musculación</translation>
    </message>
    <message>
        <source>Designed for large increases in muscle mass.</source>
        <translation>Pensado para ganar mucha masa muscular.</translation>
    </message>
    <message>
        <source>Weight Loss</source>
        <translation>Pérdida de peso</translation>
    </message>
    <message>
        <source>Burn fat and raise your metabolism through exercise.</source>
        <translation>Quema grasa y acelera tu metabolismo con ejercicio.</translation>
    </message>
    <message>
        <source>Fitness</source>
        <translation>Forma física</translation>
    </message>
    <message>
        <source>Overall weight loss and muscle enhancement.</source>
        <translation>Pérdida de peso y tonificación general.</translation>
    </message>
    <message>
        <source>Your own routine</source>
        <translation>Tu propia rutina</translation>
    </message>
    <message>
        <source>Pick today&apos;s exercises yourself.</source>
        <translation>Elige tú los ejercicios de hoy.</translation>
    </message>
    <message>
        <source>Choose from the whole exercise catalogue.</source>
        <translation>Elige entre todo el catálogo de ejercicios.</translation>
    </message>
    <message>
        <source>Scientifically designed workout routines</source>
        <translation>Rutinas de entrenamiento con base científica</translation>
    </message>
    <message>
        <source>Please select an exercise option below:</source>
        <translation>Elige una opción de entrenamiento:</translation>
    </message>
    <message>
        <source>Did you complete yesterday&apos;s workout?</source>
        <translation>¿Completaste la rutina de ayer?</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>SÍ</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>Your workout is being printed...</source>
        <translation>Imprimiendo tu rutina…</translation>
    </message>
    <message>
        <source>Please wait while today&apos;s workout goes to the printer.</source>
        <translation>Espera mientras la rutina de hoy va a la impresora.</translation>
    </message>
    <message>
        <source>Printing complete</source>
        <translation>Impresión terminada</translation>
    </message>
    <message>
        <source>Take your workout sheet to the gym. Have a great session!</source>
        <translation>Lleva tu hoja de rutina al gimnasio. ¡Buen entrenamiento!</translation>
    </message>
    <message>
        <source>My Daily Notes</source>
        <translation>Mis notas del día</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>VOLVER</translation>
    </message>
    <message>
        <source>PRINT</source>
        <translation>IMPRIMIR</translation>
    </message>
    <message>
        <source>FREE 7 DAY GYM PASS</source>
        <translation>PASE GRATIS 7 DÍAS</translation>
    </message>
    <message>
        <source>Register now and we will find a participating gym near you.</source>
        <translation>Regístrate y buscaremos un gimnasio asociado cerca de ti.</translation>
    </message>
    <message>
        <source>Your e-mail address</source>
        <translation>Tu correo electrónico</translation>
    </message>
    <message>
        <source>Zip</source>
        <translation>C.P.</translation>
    </message>
    <message>
        <source>Your pass is ready to print in seconds.</source>
        <translation>Tu pase estará listo para imprimir en segundos.</translation>
    </message>
    <message>
        <source>SUBMIT</source>
        <translation>ENVIAR</translation>
    </message>
    <message>
        <source>AT THE WRIST</source>
        <translation>EN LA MUÑECA</translation>
    </message>
    <message>
        <source>Turn your palm up. Rest the tips of your index and middle fingers on the inside of the wrist, just below the thumb, and press lightly until you feel the beat.</source>
        <translation>Gira la palma hacia arriba. Apoya las yemas del índice y el corazón en la cara interna de la muñeca, justo bajo el pulgar, y presiona suavemente hasta notar el latido.</translation>
    </message>
    <message>
        <source>AT THE NECK</source>
        <translation>EN EL CUELLO</translation>
    </message>
    <message>
        <source>Place two fingers on the side of your neck, in the soft hollow beside the windpipe. Press gently, and never on both sides at once.</source>
        <translation>Coloca dos dedos en un lado del cuello, en el hueco blando junto a la tráquea. Presiona con suavidad y nunca en ambos lados a la vez.</translation>
    </message>
    <message>
        <source>Calculate Your BPM</source>
        <translation>Calcula tus pulsaciones</translation>
    </message>
    <message>
        <source>Click CALCULATE, then count every beat for 15 seconds.</source>
        <translation>Pulsa CALCULAR y cuenta cada latido durante 15 segundos.</translation>
    </message>
    <message>
        <source>CALCULATE</source>
        <translation>CALCULAR</translation>
    </message>
    <message>
        <source>Quick tips</source>
        <translation>Consejos</translation>
    </message>
    <message>
        <source>Double-click an exercise, or press Enter on it, to swap it for another exercise.</source>
        <translation>Haz doble clic en un ejercicio, o pulsa Intro sobre él, para cambiarlo por otro.</translation>
    </message>
    <message>
        <source>Exercise with a personal trainer whenever you can.</source>
        <translation>Entrena con un entrenador personal siempre que puedas.</translation>
    </message>
    <message>
        <source>Rest for one minute between sets.</source>
        <translation>Descansa un minuto entre series.</translation>
    </message>
    <message>
        <source>Stop your workout if you feel any pain.</source>
        <translation>Detén la rutina si sientes dolor.</translation>
    </message>
    <message>
        <source>Mail BrawnQuest to a friend from the Email A Friend tab.</source>
        <translation>Envía BrawnQuest a un amigo desde la pestaña Invita a un amigo.</translation>
    </message>
    <message>
        <source>Print a free 7 day gym pass and bring a friend along.</source>
        <translation>Imprime un pase gratis de 7 días y ve con un amigo.</translation>
    </message>
    <message>
        <source>Training Zones</source>
        <translation>Zonas de entrenamiento</translation>
    </message>
    <message>
        <source>Each zone is a share of your heart-rate reserve: your maximum heart rate minus your resting heart rate. Add that share to your resting rate to get the zone&apos;s pulse.</source>
        <translation>Cada zona es una parte de tu reserva cardíaca: tu frecuencia máxima menos la de reposo. Suma esa parte a tu frecuencia de reposo para obtener el pulso de la zona.</translation>
    </message>
    <message>
        <source>Warm Up</source>
        <translation>Calentamiento</translation>
    </message>
    <message>
        <source>easy effort, mostly burns fat</source>
        <translation>esfuerzo suave, quema sobre todo grasa</translation>
    </message>
    <message>
        <source>steady effort, burns fat, builds stamina</source>
        <translation>esfuerzo constante, quema grasa, da resistencia</translation>
    </message>
    <message>
        <source>Aerobic</source>
        <translation>Aeróbica</translation>
    </message>
    <message>
        <source>strengthens heart and lungs</source>
        <translation>fortalece corazón y pulmones</translation>
    </message>
    <message>
        <source>Anaerobic</source>
        <translation>Anaeróbica</translation>
    </message>
    <message>
        <source>hard effort for speed and power</source>
        <translation>esfuerzo intenso para velocidad y potencia</translation>
    </message>
    <message>
        <source>Red Zone</source>
        <translation>Zona roja</translation>
    </message>
    <message>
        <source>all-out, short bursts only</source>
        <translation>al máximo, solo en tramos cortos</translation>
    </message>
    <message>
        <source>Maximum heart rate here is 214 - 0.8 x age. Measure your resting rate in the morning, before you get up.</source>
        <translation>Aquí la frecuencia máxima es 214 - 0,8 x edad. Mide la de reposo por la mañana, antes de levantarte.</translation>
    </message>
    <message>
        <source>Terms and conditions</source>
        <translation>Términos y condiciones</translation>
    </message>
    <message>
        <source>Valid at participating gyms only. You must be 18 years of age or older. Not valid for current members or for guests of the club within the last 90 days. A club tour and presentation must be taken. Photo identification, signing of the guest register and a guest release are required. Hours may be restricted. Club rules apply. Some services carry an extra charge. Limit one guest pass per person per year. Not for sale.</source>
        <translation>Válido solo en gimnasios asociados. Debes tener 18 años o más. No válido para socios actuales ni para invitados del club en los últimos 90 días. Se requiere una visita y presentación del club. Se exige documento con foto, firma en el registro de invitados y una exención. El horario puede estar limitado. Se aplican las normas del club. Algunos servicios tienen un coste extra. Un pase por persona y año. No se vende.</translation>
    </message>
    <message>
        <source>Interactive (Internet)</source>
        <translation>Interactivo (Internet)</translation>
    </message>
    <message>
        <source>Get more out of every workout on the web. Click a link below to open it in your browser.</source>
        <translation>Saca más partido a cada rutina en la web. Haz clic en un enlace para abrirlo en tu navegador.</translation>
    </message>
    <message>
        <source>Online Exercise Descriptions</source>
        <translation>Ejercicios explicados en línea</translation>
    </message>
    <message>
        <source>How to do every exercise, step by step.</source>
        <translation>Cada ejercicio, paso a paso.</translation>
    </message>
    <message>
        <source>Health and Fitness Forums</source>
        <translation>Foros de salud y forma física</translation>
    </message>
    <message>
        <source>Ask questions and share your progress.</source>
        <translation>Pregunta y comparte tus progresos.</translation>
    </message>
    <message>
        <source>BrawnQuest stays up to date: new tips and exercise guides are added online.</source>
        <translation>BrawnQuest se mantiene al día: se añaden en línea nuevos consejos y guías de ejercicios.</translation>
    </message>
    <message>
        <source>Tell your friends about BrawnQuest!</source>
        <translation>¡Háblales de BrawnQuest a tus amigos!</translation>
    </message>
    <message>
        <source>Training is more fun with a friend. Your mail program opens with a message about BrawnQuest ready to send: just add your friends&apos; addresses.</source>
        <translation>Entrenar con un amigo es más divertido. Tu programa de correo se abre con un mensaje sobre BrawnQuest listo para enviar: solo añade las direcciones.</translation>
    </message>
</context>
</TS>
